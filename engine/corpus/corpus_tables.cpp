/*
 * Holds the fixed numbering tables of the text (surah names, verse counts, revelation place and
 * order, and the starts of parts, hizbs and pages in two page numberings) and answers lookups by
 * verse or surah number. Count and start tables are turned at compile time into bound arrays in
 * which entry k is the last verse of unit k and entry 0 is zero. The one search `unitOf` then maps
 * any verse to its surah, part, hizb or page. Every lookup reads only these constant tables, apart
 * from the per-verse Medinan flags, which are built once on first use. A number outside its range
 * answers 0 or an empty text rather than failing.
 */
#include "corpus/corpus_tables.h"

#include <algorithm>
#include <vector>

namespace mizwar {

namespace {

// Surah names in `SurahNo` order, so surah s is at index s - 1; `surahName` and the surah labels
// read them.
constexpr std::array<std::u16string_view, kSurahTotal> kSurahNames{
    u"الفاتحة",  u"البقرة",   u"آل عمران", u"النساء",   u"المائدة",  u"الأنعام",  u"الأعراف",
    u"الأنفال",  u"التوبة",   u"يونس",     u"هود",      u"يوسف",     u"الرعد",    u"إبراهيم",
    u"الحجر",    u"النحل",    u"الإسراء",  u"الكهف",    u"مريم",     u"طه",       u"الأنبياء",
    u"الحج",     u"المؤمنون", u"النور",    u"الفرقان",  u"الشعراء",  u"النمل",    u"القصص",
    u"العنكبوت", u"الروم",    u"لقمان",    u"السجدة",   u"الأحزاب",  u"سبأ",      u"فاطر",
    u"يس",       u"الصافات",  u"ص",        u"الزمر",    u"غافر",     u"فصلت",     u"الشورى",
    u"الزخرف",   u"الدخان",   u"الجاثية",  u"الأحقاف",  u"محمد",     u"الفتح",    u"الحجرات",
    u"ق",        u"الذاريات", u"الطور",    u"النجم",    u"القمر",    u"الرحمن",   u"الواقعة",
    u"الحديد",   u"المجادلة", u"الحشر",    u"الممتحنة", u"الصف",     u"الجمعة",   u"المنافقون",
    u"التغابن",  u"الطلاق",   u"التحريم",  u"الملك",    u"القلم",    u"الحاقة",   u"المعارج",
    u"نوح",      u"الجن",     u"المزمل",   u"المدثر",   u"القيامة",  u"الإنسان",  u"المرسلات",
    u"النبأ",    u"النازعات", u"عبس",      u"التكوير",  u"الانفطار", u"المطففين", u"الانشقاق",
    u"البروج",   u"الطارق",   u"الأعلى",   u"الغاشية",  u"الفجر",    u"البلد",    u"الشمس",
    u"الليل",    u"الضحى",    u"الشرح",    u"التين",    u"العلق",    u"القدر",    u"البينة",
    u"الزلزلة",  u"العاديات", u"القارعة",  u"التكاثر",  u"العصر",    u"الهمزة",   u"الفيل",
    u"قريش",     u"الماعون",  u"الكوثر",   u"الكافرون", u"النصر",    u"المسد",    u"الإخلاص",
    u"الفلق",    u"الناس",
};

// Verses per surah at index s - 1. `boundsFromCounts` sums them into `kSurahBounds`, and the
// `static_assert` below checks that the sum equals `kVerseTotal`.
constexpr std::array<std::uint16_t, kSurahTotal> kVerseCounts{
    7,   286, 200, 176, 120, 165, 206, 75, 129, 109, 123, 111, 43, 52, 99, 128, 111, 110, 98,
    135, 112, 78,  118, 64,  77,  227, 93, 88,  69,  60,  34,  30, 73, 54, 45,  83,  182, 88,
    75,  85,  54,  53,  89,  59,  37,  35, 38,  29,  18,  45,  60, 49, 62, 55,  78,  96,  29,
    22,  24,  13,  14,  11,  11,  18,  12, 12,  30,  52,  52,  44, 28, 28, 20,  56,  40,  31,
    50,  40,  46,  42,  29,  19,  36,  25, 22,  17,  19,  26,  30, 20, 15, 21,  11,  8,   8,
    19,  5,   8,   8,   11,  11,  8,   3,  9,   5,   4,   7,   3,  6,  3,  5,   4,   5,   6,
};

// The 28 Medinan surahs; all others are Meccan.
constexpr std::array<int, 28> kMedinanSurahs{2,  3,  4,  5,  8,  9,  13, 22, 24, 33,
                                             47, 48, 49, 55, 57, 58, 59, 60, 61, 62,
                                             63, 64, 65, 66, 76, 98, 99, 110};

// Revelation order of each surah, in `SurahNo` order.
constexpr std::array<std::uint8_t, kSurahTotal> kRevelationOrder{
    5,   87,  89,  92,  112, 55,  39,  88, 113, 51,  52,  53, 96, 72, 54,  70, 50, 69, 44,
    45,  73,  103, 74,  102, 42,  47,  48, 49,  85,  84,  57, 75, 90, 58,  43, 41, 56, 38,
    59,  60,  61,  62,  63,  64,  65,  66, 95,  111, 106, 34, 67, 76, 23,  37, 97, 46, 94,
    105, 101, 91,  109, 110, 104, 108, 99, 107, 77,  2,   78, 79, 71, 40,  3,  4,  31, 98,
    33,  80,  81,  24,  7,   82,  86,  83, 27,  36,  8,   68, 10, 35, 26,  9,  11, 12, 28,
    1,   25,  100, 93,  14,  30,  16,  13, 32,  19,  29,  17, 15, 18, 114, 6,  22, 20, 21,
};

// First `VerseNo` of each part, hizb and page (modern numbering).
constexpr std::array<std::uint16_t, kPartTotal> kPartStarts{
    1,    149,  260,  386,  517,  641,  751,  900,  1042, 1201, 1328, 1479, 1649, 1803, 2030,
    2215, 2484, 2674, 2876, 3215, 3386, 3564, 3733, 4090, 4265, 4511, 4706, 5105, 5242, 5673,
};

// Each part start is also an odd-numbered hizb start here: hizb 2k - 1 begins where part k begins
// (hizb 3 and part 2 both begin at 149), so the two tables must be changed together.
constexpr std::array<std::uint16_t, kHizbTotal> kHizbStarts{
    1,    82,   149,  210,  260,  308,  386,  464,  517,  581,  641,  696,  751,  825,  900,
    955,  1042, 1125, 1201, 1269, 1328, 1390, 1479, 1557, 1649, 1726, 1803, 1952, 2030, 2128,
    2215, 2349, 2484, 2596, 2674, 2812, 2876, 3043, 3215, 3303, 3386, 3491, 3564, 3630, 3733,
    3933, 4090, 4174, 4265, 4349, 4511, 4601, 4706, 4902, 5105, 5178, 5242, 5448, 5673, 5949,
};

// Must stay strictly increasing. The first entry is never read by `boundsFromStarts`, because page
// 1 always begins at verse 1.
constexpr std::array<std::uint16_t, kPageTotal> kModernPageStarts{
    1,    8,    13,   24,   32,   37,   45,   56,   65,   69,   77,   84,   91,   96,   101,  109,
    113,  120,  127,  134,  142,  149,  153,  161,  171,  177,  184,  189,  194,  198,  204,  210,
    218,  223,  227,  232,  238,  241,  245,  253,  256,  260,  264,  267,  272,  277,  282,  289,
    290,  294,  303,  309,  316,  323,  331,  339,  346,  355,  364,  371,  377,  385,  394,  402,
    409,  415,  426,  434,  442,  447,  451,  459,  467,  474,  480,  488,  494,  500,  505,  508,
    513,  517,  520,  527,  531,  538,  545,  553,  559,  568,  573,  580,  585,  588,  595,  599,
    607,  615,  621,  628,  634,  641,  648,  656,  664,  669,  672,  675,  679,  683,  687,  693,
    701,  706,  711,  715,  720,  727,  734,  740,  747,  753,  760,  765,  773,  778,  783,  790,
    798,  808,  817,  825,  834,  842,  849,  858,  863,  871,  880,  884,  891,  900,  908,  914,
    920,  927,  932,  936,  941,  947,  955,  966,  977,  985,  992,  998,  1006, 1012, 1022, 1028,
    1036, 1042, 1050, 1059, 1075, 1085, 1092, 1098, 1104, 1110, 1114, 1118, 1125, 1133, 1142, 1150,
    1161, 1169, 1177, 1186, 1194, 1201, 1206, 1213, 1222, 1230, 1236, 1242, 1249, 1256, 1262, 1267,
    1272, 1276, 1283, 1290, 1297, 1304, 1308, 1315, 1322, 1329, 1335, 1342, 1347, 1353, 1358, 1365,
    1371, 1379, 1385, 1390, 1398, 1407, 1418, 1426, 1435, 1443, 1453, 1462, 1471, 1479, 1486, 1493,
    1502, 1511, 1519, 1527, 1536, 1545, 1555, 1562, 1571, 1582, 1591, 1601, 1611, 1619, 1627, 1634,
    1640, 1649, 1660, 1666, 1675, 1683, 1692, 1700, 1708, 1713, 1721, 1726, 1736, 1742, 1750, 1756,
    1761, 1769, 1775, 1784, 1793, 1803, 1818, 1834, 1854, 1873, 1893, 1908, 1916, 1928, 1936, 1944,
    1956, 1966, 1974, 1981, 1989, 1995, 2004, 2012, 2020, 2030, 2037, 2047, 2057, 2068, 2079, 2088,
    2096, 2105, 2116, 2126, 2134, 2145, 2156, 2161, 2168, 2175, 2186, 2194, 2202, 2215, 2224, 2238,
    2251, 2262, 2276, 2289, 2302, 2315, 2327, 2346, 2361, 2386, 2400, 2413, 2425, 2436, 2447, 2462,
    2474, 2484, 2494, 2508, 2519, 2528, 2541, 2556, 2565, 2574, 2585, 2596, 2601, 2611, 2619, 2626,
    2634, 2642, 2651, 2660, 2668, 2674, 2691, 2701, 2716, 2733, 2748, 2763, 2778, 2792, 2802, 2812,
    2819, 2823, 2828, 2835, 2845, 2850, 2853, 2858, 2867, 2876, 2888, 2899, 2911, 2923, 2933, 2952,
    2972, 2993, 3016, 3044, 3069, 3092, 3116, 3139, 3160, 3173, 3182, 3195, 3204, 3215, 3223, 3236,
    3248, 3258, 3266, 3274, 3281, 3288, 3296, 3303, 3312, 3323, 3330, 3337, 3347, 3355, 3364, 3371,
    3379, 3386, 3393, 3404, 3415, 3425, 3434, 3442, 3451, 3460, 3470, 3481, 3489, 3498, 3504, 3515,
    3524, 3534, 3540, 3549, 3556, 3564, 3569, 3577, 3584, 3588, 3596, 3607, 3614, 3621, 3629, 3638,
    3646, 3655, 3664, 3672, 3679, 3691, 3699, 3705, 3718, 3733, 3746, 3760, 3776, 3789, 3813, 3840,
    3865, 3891, 3915, 3942, 3971, 3987, 3997, 4013, 4032, 4054, 4064, 4069, 4080, 4090, 4099, 4106,
    4115, 4126, 4133, 4141, 4150, 4159, 4167, 4174, 4183, 4192, 4200, 4211, 4219, 4230, 4239, 4248,
    4257, 4265, 4273, 4283, 4288, 4295, 4304, 4317, 4324, 4336, 4348, 4359, 4373, 4386, 4399, 4415,
    4433, 4454, 4474, 4487, 4496, 4506, 4516, 4525, 4531, 4539, 4546, 4557, 4565, 4575, 4584, 4593,
    4599, 4607, 4612, 4617, 4624, 4631, 4646, 4666, 4682, 4706, 4727, 4750, 4767, 4785, 4811, 4829,
    4853, 4874, 4896, 4920, 4943, 4971, 4996, 5030, 5056, 5079, 5087, 5094, 5100, 5105, 5111, 5116,
    5126, 5130, 5136, 5143, 5151, 5156, 5162, 5169, 5178, 5186, 5193, 5200, 5209, 5218, 5223, 5230,
    5237, 5242, 5254, 5268, 5288, 5314, 5332, 5359, 5386, 5416, 5430, 5448, 5461, 5476, 5495, 5514,
    5543, 5571, 5597, 5617, 5642, 5673, 5703, 5729, 5759, 5799, 5830, 5853, 5882, 5909, 5932, 5959,
    5990, 6016, 6042, 6068, 6093, 6119, 6136, 6152, 6177, 6194, 6208, 6222,
};

// The older page numbering starts every page at the same verse except these (page, first verse).
struct PageStart {
    // The page number, 1-based, in the page numbering shared by both tables.
    int page;
    std::uint16_t firstVerse;
};
// Each entry overwrites one start in a copy of `kModernPageStarts` (see `olderPageStarts`). The
// pages in between keep their modern starts, and the result must stay strictly increasing.
constexpr std::array<PageStart, 25> kOlderPageDifferences{{
    {121, 746},  {122, 752},  {123, 759},  {145, 921},  {532, 4918}, {533, 4942}, {534, 4969},
    {565, 5287}, {568, 5358}, {570, 5415}, {576, 5513}, {584, 5728}, {586, 5801}, {588, 5855},
    {589, 5883}, {590, 5910}, {592, 5964}, {593, 5994}, {594, 6017}, {595, 6044}, {596, 6073},
    {597, 6099}, {598, 6126}, {599, 6138}, {600, 6156},
}};

// The Medinan verses as ranges (surah, verse) .. (surah, verse), both ends included. Ranges that
// cross a surah boundary run through every verse in between.
struct VerseRange {
    // Surahs are 1-based `SurahNo`; verses are numbered within their surah, not `VerseNo`.
    int fromSurah, fromVerse, toSurah, toVerse;
};
// Turned into per-verse flags by `medinanVerses`. Because verse numbers run on across surahs, a
// range such as (2, 1)..(5, 2) covers all of surahs 2 to 4 and the first two verses of surah 5.
constexpr std::array<VerseRange, 72> kMedinanVerseRanges{{
    {2, 1, 5, 2},     {5, 4, 5, 120},     {6, 20, 6, 20},     {6, 23, 6, 23},    {6, 91, 6, 91},
    {6, 93, 6, 93},   {6, 114, 6, 114},   {6, 141, 6, 141},   {6, 151, 6, 153},  {7, 163, 7, 170},
    {8, 1, 8, 29},    {8, 37, 9, 127},    {10, 40, 10, 40},   {10, 94, 10, 96},  {11, 12, 11, 12},
    {11, 17, 11, 17}, {11, 114, 11, 114}, {12, 1, 12, 3},     {12, 7, 12, 7},    {13, 1, 13, 43},
    {14, 28, 14, 29}, {15, 87, 15, 87},   {16, 126, 16, 128}, {17, 26, 17, 26},  {17, 32, 17, 33},
    {17, 57, 17, 57}, {17, 73, 17, 80},   {18, 38, 18, 38},   {18, 83, 18, 101}, {19, 58, 19, 58},
    {19, 71, 19, 71}, {20, 130, 20, 131}, {22, 1, 22, 51},    {22, 56, 22, 78},  {24, 1, 24, 64},
    {25, 68, 25, 70}, {26, 197, 26, 197}, {26, 224, 26, 227}, {28, 52, 28, 55},  {28, 85, 28, 85},
    {29, 1, 29, 11},  {30, 17, 30, 17},   {31, 27, 31, 29},   {32, 16, 32, 20},  {33, 1, 33, 73},
    {34, 6, 34, 6},   {36, 45, 36, 45},   {39, 52, 39, 54},   {40, 56, 40, 57},  {42, 23, 42, 25},
    {42, 27, 42, 27}, {43, 54, 43, 54},   {45, 14, 45, 14},   {46, 10, 46, 10},  {46, 15, 46, 15},
    {46, 35, 47, 12}, {47, 14, 49, 18},   {50, 38, 50, 38},   {53, 32, 53, 32},  {54, 44, 54, 46},
    {55, 1, 55, 78},  {56, 81, 56, 82},   {57, 1, 66, 12},    {68, 17, 68, 33},  {68, 48, 68, 50},
    {73, 10, 73, 11}, {73, 20, 73, 20},   {76, 1, 76, 31},    {77, 48, 77, 48},  {98, 1, 99, 8},
    {107, 1, 107, 3}, {110, 1, 110, 3},
}};

// Running sums of unit sizes. With counts 7, 286, … the bounds are 0, 7, 293, …: surah 1 is verses
// 1..7 and surah 2 is verses 8..293.
template <std::size_t N>
constexpr std::array<std::uint16_t, N + 1>
boundsFromCounts(const std::array<std::uint16_t, N>& counts) {
    // Value-initialised, so bounds[0] is 0, the count of verses before the first unit.
    std::array<std::uint16_t, N + 1> bounds{};
    for (std::size_t k = 0; k < N; ++k)
        bounds[k + 1] = static_cast<std::uint16_t>(bounds[k] + counts[k]);
    return bounds;
}

// Entry k = the verse before the start of unit k + 1; the last unit ends at the last verse.
template <std::size_t N>
constexpr std::array<std::uint16_t, N + 1>
boundsFromStarts(const std::array<std::uint16_t, N>& starts) {
    std::array<std::uint16_t, N + 1> bounds{};
    // starts[0] is skipped and bounds[0] stays 0. With part starts 1, 149, 260, … the bounds are
    // 0, 148, 259, …, so part 1 is verses 1..148.
    for (std::size_t k = 1; k < N; ++k)
        bounds[k] = static_cast<std::uint16_t>(starts[k] - 1);
    // The last unit has no following start, so it always ends at the last verse of the text.
    bounds[N] = kVerseTotal;
    return bounds;
}

constexpr auto kSurahBounds = boundsFromCounts(kVerseCounts);
static_assert(kSurahBounds[kSurahTotal] == kVerseTotal);
constexpr auto kPartBounds = boundsFromStarts(kPartStarts);
constexpr auto kHizbBounds = boundsFromStarts(kHizbStarts);
constexpr auto kModernPageBounds = boundsFromStarts(kModernPageStarts);

// Builds the older page starts at compile time from the modern ones plus the listed differences.
// For {121, 746}, starts[120] becomes 746, so page 120 ends at 745 and page 121 begins at 746.
constexpr std::array<std::uint16_t, kPageTotal> olderPageStarts() {
    auto starts = kModernPageStarts;
    for (const auto& d : kOlderPageDifferences)
        starts[static_cast<std::size_t>(d.page - 1)] = d.firstVerse;
    return starts;
}
constexpr auto kOlderPageBounds = boundsFromStarts(olderPageStarts());

// The unit k with bounds[k-1] < v <= bounds[k], or 0 when v lies outside 1..last.
int unitOf(std::span<const std::uint16_t> bounds, VerseNo v) {
    // bounds.back() is the last verse the table covers, and every table here ends at
    // `kVerseTotal`. Verse 0, negative numbers and numbers past the end give 0.
    if (v < 1 || v > bounds.back())
        return 0;
    // First entry >= v; bounds are strictly increasing.
    const auto it = std::lower_bound(bounds.begin() + 1, bounds.end(), v);
    // The offset of the found entry is the unit number, because entry 0 is the zero before unit 1.
    // With surah bounds 0, 7, 293: v = 7 finds index 1 (surah 1), and v = 8 finds 293 at index 2
    // (surah 2).
    return static_cast<int>(it - bounds.begin());
}

// Decimal text of n, left-padded with zeros to at least `width` characters.
std::u16string digits(int n, int width) {
    std::u16string out;
    // Digits are put in front one by one, so they come out in reading order. The do-while gives
    // "0" for n = 0 instead of an empty text.
    do {
        out.insert(out.begin(), static_cast<char16_t>(u'0' + n % 10));
        n /= 10;
    } while (n > 0);
    // Pads only and never cuts: digits(7, 3) is "007", while digits(1234, 3) stays "1234".
    while (static_cast<int>(out.size()) < width)
        out.insert(out.begin(), u'0');
    return out;
}

// Per-verse Medinan flags indexed directly by `VerseNo`. Entry 0 is unused, which is why the
// vector has `kVerseTotal` + 1 entries.
const std::vector<bool>& medinanVerses() {
    // A function-local static, so the flags are built once on the first call, and that first build
    // is thread-safe under the C++ rules for static locals.
    static const std::vector<bool> medinan = [] {
        std::vector<bool> m(kVerseTotal + 1, false);
        for (const auto& r : kMedinanVerseRanges) {
            // kSurahBounds[s - 1] is the number of verses before surah s, so adding the
            // verse-in-surah gives the global verse number. For (2, 1): 7 + 1 = 8.
            const int from = kSurahBounds[r.fromSurah - 1] + r.fromVerse;
            // For the end (5, 2): kSurahBounds[4] = 7 + 286 + 200 + 176 = 669, plus 2 gives 671.
            // Every verse from 8 through 671 is therefore flagged.
            const int to = kSurahBounds[r.toSurah - 1] + r.toVerse;
            for (int v = from; v <= to; ++v)
                m[v] = true;
        }
        return m;
    }();
    return medinan;
}

} // namespace

// The returned spans view constant arrays of `kSurahTotal` + 1 (or unit total + 1) entries, so
// they stay valid for the whole run.
std::span<const std::uint16_t> CorpusTables::SurahBounds() {
    return kSurahBounds;
}
std::span<const std::uint16_t> CorpusTables::PartBounds() {
    return kPartBounds;
}
std::span<const std::uint16_t> CorpusTables::HizbBounds() {
    return kHizbBounds;
}
std::span<const std::uint16_t> CorpusTables::PageBounds(PageNumbering numbering) {
    // Only `PageNumbering::Older` selects the older bounds; any other value gets the modern ones.
    if (numbering == PageNumbering::Older)
        return kOlderPageBounds;
    return kModernPageBounds;
}

SurahNo CorpusTables::SurahOf(VerseNo v) {
    return unitOf(kSurahBounds, v);
}

int CorpusTables::VerseInSurah(VerseNo v) {
    const SurahNo s = SurahOf(v);
    // The verse's position within its surah: v minus the verses before its surah. For v = 8 this
    // is 8 - 7 = 1, and 0 when v is out of range.
    return s == 0 ? 0 : v - kSurahBounds[s - 1];
}

VerseNo CorpusTables::FirstVerseOf(SurahNo s) {
    if (s < 1 || s > kSurahTotal)
        return 0;
    // FirstVerseOf(2) = kSurahBounds[1] + 1 = 8.
    return kSurahBounds[s - 1] + 1;
}

int CorpusTables::VerseCount(SurahNo s) {
    if (s < 1 || s > kSurahTotal)
        return 0;
    return kVerseCounts[s - 1];
}

std::u16string CorpusTables::VerseCountText(SurahNo s) {
    // Surah number 0 stands for the whole text and answers the fixed total, as text; other numbers
    // outside 1..114 answer empty.
    if (s == 0)
        return u"6236";
    if (s < 1 || s > kSurahTotal)
        return {};
    return digits(VerseCount(s), 1);
}

std::u16string_view CorpusTables::surahName(SurahNo s) {
    if (s < 1 || s > kSurahTotal)
        return {};
    return kSurahNames[s - 1];
}

std::u16string CorpusTables::surahLabelOfSurah(SurahNo s) {
    if (s < 1 || s > kSurahTotal)
        return {};
    // Three-digit zero-padded number, a hyphen, then the name, with no spaces. Surah 2 gives
    // "002-" followed by its name.
    return digits(s, 3) + u"-" + std::u16string(kSurahNames[s - 1]);
}

std::u16string CorpusTables::SurahLabel(VerseNo v) {
    return surahLabelOfSurah(SurahOf(v));
}

int CorpusTables::PageOf(VerseNo v, PageNumbering numbering) {
    return unitOf(PageBounds(numbering), v);
}
int CorpusTables::PartOf(VerseNo v) {
    return unitOf(kPartBounds, v);
}
int CorpusTables::HizbOf(VerseNo v) {
    return unitOf(kHizbBounds, v);
}

std::u16string CorpusTables::UnitLabel(UnitKind kind, int number, UnitLabelForm form) {
    // Labelled form: a three-digit number, then " - " and the unit word. Labelled page 5 gives
    // "005 - " followed by the page word.
    if (form == UnitLabelForm::Labelled) {
        switch (kind) {
        case UnitKind::Page:
            return digits(number, 3) + u" - الصفحة";
        case UnitKind::Part:
            return digits(number, 3) + u" - الجزء";
        case UnitKind::Hizb:
            return digits(number, 3) + u" - الحزب";
        }
    }
    // Plain form, and any kind the switch does not return for: pages unpadded, parts and hizbs
    // padded to two digits. Part 5 gives "05", page 5 gives "5".
    return digits(number, kind == UnitKind::Page ? 1 : 2);
}

std::u16string_view CorpusTables::SurahRevelationPlace(SurahNo s) {
    if (s < 1 || s > kSurahTotal)
        return {};
    const bool medinan =
        std::find(kMedinanSurahs.begin(), kMedinanSurahs.end(), s) != kMedinanSurahs.end();
    return medinan ? u"2" : u"1";
}

int CorpusTables::RevelationOrder(SurahNo s) {
    if (s < 1 || s > kSurahTotal)
        return 0;
    return kRevelationOrder[s - 1];
}

char16_t CorpusTables::RevelationPlace(int n, RevelationUnit unit) {
    if (unit == RevelationUnit::Surah) {
        // A surah's place comes from the surah list only. Surah 6 is not in `kMedinanSurahs`, so
        // it answers '1', even though the verse ranges flag some of its verses '2'.
        const auto place = SurahRevelationPlace(n);
        // Out-of-range surahs answer an empty view, which becomes the null character.
        return place.empty() ? char16_t{0} : place.front();
    }
    // Any unit other than `RevelationUnit::Surah` reads n as a `VerseNo` and answers from the
    // per-verse flags.
    if (n < 1 || n > kVerseTotal)
        return 0;
    return medinanVerses()[n] ? u'2' : u'1';
}

} // namespace mizwar
