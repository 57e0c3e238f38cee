/*
 * Holds the fixed item tables of the linguistic statistics menu (prefixes, suffixes, nouns, verbs,
 * particles) and hands them out by submenu. Each item pairs a Tag with the query written into the
 * search box and with its caption. kSubmenus ties each table to its submenu. linguisticSubmenus
 * gives every row in menu order, linguisticSubmenu picks one row by its enumerator, and
 * linguisticQuery turns a chosen item's Tag back into its query. All of it is constexpr data in
 * static storage, so the spans and string views handed out stay valid for the whole run and
 * nothing here changes at run time.
 */
#include "grammar/linguistic_menu.h"

namespace mizwar {

namespace {

// Prefixes: «هَا.سق» is ها التنبيه standing before the stem (the root search tells it from the
// هَا after أيّ by its place in the word).
constexpr LinguisticMenuItem kPrefixes[] = {
    {1, u"سق", u"كل السوابق"},
    {2, u"ال", u"أل التعريف والموصولة وغيرها"},
    {3, u"أ", u"همزة الاستفهام والتسوية"},
    {4, u"ب", u"باء الجر"},
    {5, u"ت", u"تاء القسم"},
    {6, u"س", u"سين الاستقبال"},
    {7, u"ف", u"الفاء (عاطفة أو استئنافية أو سببية أو رابطة)"},
    {8, u"ك", u"كاف الجر"},
    {9, u"ل", u"لام الجر"},
    {10, u"لَ", u"لام التوكيد (لام الابتداء ولام جواب القسم)"},
    {11, u"لِ", u"لام التعليل ولام الأمر"},
    {12, u"و", u"واو العطف وغيره"},
    {13, u"وَ", u"واو القسم وواو المعية"},
    {14, u"يا", u"يا النداء"},
    {16, u"هَا.سق", u"ها التنبيه"},
};

// Suffixes: «هَا.لق» is the هَا after the stem (يا أيها).
constexpr LinguisticMenuItem kSuffixes[] = {
    {1, u"لق", u"كل اللواحق"},          {2, u"ا", u"ألف الاثنين"},
    {3, u"وْ", u"واو الجماعة"},          {4, u"يْ", u"ياء المخاطبة"},
    {5, u"نَ", u"نون النسوة"},           {6, u"ي", u"ياء المتكلم"},
    {7, u"نا", u"نا المتكلمين"},        {8, u"نِ", u"نون الوقاية ونون المثنى"},
    {9, u"نّ", u"نون التوكيد المثقلة"},  {10, u"نْ", u"نون التوكيد المخففة"},
    {11, u"يّ", u"ياء المتكلم المشددة"}, {12, u"تْ", u"تاء التأنيث الساكنة"},
    {13, u"هْ", u"هاء السكت"},           {36, u"تف", u"تاء الفاعل مطلقا"},
    {37, u"كخ", u"كاف الخطاب مطلقا"},   {38, u"هغ", u"هاء الغيبة مطلقا"},
    {39, u"وش", u"واو الإشباع"},        {40, u"هَا.لق", u"ها التنبيه"},
};

// Tags run from 1 to 28 without a break. A compound query such as "رد.سم" joins codes with ".",
// and its caption names the words it finds rather than a single code.
constexpr LinguisticMenuItem kNouns[] = {
    {1, u"سم", u"كل الأسماء (عدا الضمائر المتصلة)"},
    {2, u"عف", u"معرفة"},
    {3, u"كر", u"نكرة"},
    {4, u"من", u"الضمائر المنفصلة"},
    {5, u"مت", u"الضمائر المتصلة"},
    {6, u"ست", u"الضمائر المستترة"},
    {7, u"عل", u"كل الأعلام"},
    {8, u"صل", u"الأسماء الموصولة"},
    {9, u"شر", u"أسماء الإشارة"},
    {10, u"رض", u"المعرّف بالإضافة"},
    {11, u"رل", u"المعرّف بأل"},
    {12, u"رن", u"المعرّف بالنداء (نكرة مقصودة)"},
    {13, u"مس", u"كل الأسماء الخمسة"},
    {14, u"رد.سم", u"الأسماء المفردة"},
    {15, u"مث.سم", u"الأسماء المثناة"},
    {16, u"جع.سم", u"الأسماء المجموعة"},
    {17, u"جذ", u"جمع المذكر السالم"},
    {18, u"جث", u"جمع المؤنث السالم"},
    {19, u"جس", u"كل جموع التكسير"},
    {20, u"عر.سم", u"الأسماء المعربة"},
    {21, u"بن.سم", u"الأسماء المبنية"},
    {22, u"رح.سم", u"الأسماء المرفوعة لفظا"},
    {23, u"نح.سم", u"الأسماء المنصوبة لفظا"},
    {24, u"جح.سم", u"الأسماء المجرورة أو التي في محل جر"},
    {25, u"سف", u"اسم فاعل"},
    {26, u"سع", u"اسم مفعول"},
    {27, u"صغ", u"صيغة مبالغة"},
    {28, u"عص", u"اسم ممنوع من الصرف"},
};

// Tags run from 1 to 18 without a break. A compound query may join three codes, as "رح.فع.ضع"
// does.
constexpr LinguisticMenuItem kVerbs[] = {
    {1, u"فع", u"كل الأفعال"},
    {2, u"ضي", u"كل الأفعال الماضية"},
    {3, u"ضع", u"كل الأفعال المضارعة"},
    {4, u"مر", u"كل أفعال الأمر"},
    {5, u"عس", u"عسى"},
    {6, u"عر.فع", u"الأفعال المعربة"},
    {7, u"بن.فع", u"الأفعال المبنية"},
    {8, u"رح.فع.ضع", u"الأفعال المضارعة المرفوعة"},
    {9, u"نح.فع.ضع", u"الأفعال المضارعة المنصوبة"},
    {10, u"زح.فع.ضع", u"الأفعال المضارعة المجزومة"},
    {11, u"صح.فع", u"الأفعال الصحيحة"},
    {12, u"عت.فع", u"الأفعال المعتلة"},
    {13, u"بع", u"مبني للمعلوم"},
    {14, u"بج", u"مبني للمجهول"},
    {15, u"تمّ", u"تام"},
    {16, u"قص", u"ناقص"},
    {17, u"فع.جم", u"الأفعال الجامدة"},
    {18, u"فع.صر", u"الأفعال المتصرفة"},
};

// Some queries differ only by a trailing digit ("زم", "زم1", "زم2"; "حص1", "حص2"), so each one is
// its own query string, and the Tag is what tells the items apart.
constexpr LinguisticMenuItem kParticles[] = {
    {1, u"قط", u"كل الحروف المقطعة"},
    {2, u"سه", u"أدوات الاستفهام (اسم أو حرف)"},
    {3, u"شط", u"أدوات الشرط (اسم أو حرف)"},
    {4, u"نف", u"أدوات النفي"},
    {5, u"حج", u"كل حروف الجر"},
    {6, u"حص1", u"إلّا الحصرية"},
    {7, u"حص2", u"إنّما/أنّما"},
    {8, u"زم", u"أدوات الجزم"},
    {9, u"زم1", u"أدوات الجزم لفعل واحد"},
    {10, u"زم2", u"أدوات الجزم لفعلين"},
    {11, u"حد", u"حروف العطف"},
    {12, u"نه", u"لا الناهية"},
    {13, u"مل", u"الأحرف المشبهة بالفعل"},
};

// The rows must stay in the order of the LinguisticSubmenu enumerators, because linguisticSubmenu
// indexes this array by the enumerator's integer value. For example, Verbs (3) reads row 3.
// Reordering the rows without the enum would hand back another submenu's items.
constexpr LinguisticSubmenuTable kSubmenus[] = {
    {LinguisticSubmenu::Prefixes, "LinguisticPrefixes", "N102Click", u"سوابق", kPrefixes},
    {LinguisticSubmenu::Suffixes, "LinguisticSuffixes", "N171Click", u"لواحق", kSuffixes},
    {LinguisticSubmenu::Nouns, "LinguisticNouns", "N316Click", u"أسماء", kNouns},
    {LinguisticSubmenu::Verbs, "LinguisticVerbs", "N364Click", u"أفعال", kVerbs},
    {LinguisticSubmenu::Particles, "LinguisticParticles", "N382Click", u"حروف وأدوات", kParticles},
};

} // namespace

// The span views the static array directly, so callers neither own nor free it.
std::span<const LinguisticSubmenuTable> linguisticSubmenus() {
    return kSubmenus;
}

// Precondition: which must be one of the five enumerators, since its value is used as the index as
// it stands.
const LinguisticSubmenuTable& linguisticSubmenu(LinguisticSubmenu which) {
    return kSubmenus[static_cast<int>(which)];
}

// Tags are not consecutive in every table (prefixes skip 15, suffixes jump from 13 to 36), so the
// item is found by a linear scan rather than by index, and the first item with the Tag wins. For
// example, linguisticQuery(Suffixes, 36) returns "تف".
std::optional<std::u16string_view> linguisticQuery(LinguisticSubmenu which, int tag) {
    for (const LinguisticMenuItem& item : linguisticSubmenu(which).items)
        if (item.tag == tag)
            return item.query;
    // Reached for a Tag the submenu lacks, such as 15 in Prefixes or 14 in Suffixes.
    return std::nullopt;
}

} // namespace mizwar
