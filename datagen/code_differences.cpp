/*
 * Maps a code, written as its UTF-16 string, to an English sentence on why the count given for
 * that code differs from a first measurement, and looks codes up in that map. The map is built
 * once, on first use, as a function-local static and is only read afterwards. codeDifferenceReason
 * is the way in and answers an empty string for a code without an entry. Keys are matched exactly,
 * code unit for code unit, so a key that carries a vowel mark differs from the bare letters, and a
 * key joined by a dot is found only in that exact form.
 */
#include "code_differences.h"

#include <map>

namespace mizwar::datagen {

namespace {

// Code by code: what our rule marks against what the first measurement counted, with the words
// that make the difference. Counts in parentheses were taken on the same sources.
const std::map<std::u16string, std::string>& reasons() {
    // Initialised on the first call to reasons() only; C++ runs that initialisation once even when
    // first calls are concurrent, and every later call returns the same map. The comments inside
    // the braces group the entries by subject for the reader; std::map orders its keys by code
    // unit value, so that grouping is not an order the map keeps. The figures inside the reasons
    // are text only: nothing here reads or checks them against any count.
    static const std::map<std::u16string, std::string> table = {
        // Pronouns, hidden pronouns
        {u"ست",
         "the hidden pronoun of the first and second person comes from the morphology on "
         "every word (2,417 verbs); that of the third person (هو، هي) only where the "
         "treebank writes it as an elided pronoun (about 1,860 covered words); the first "
         "figure added a heuristic for the third person over the words the treebank does not "
         "cover (about 2,600), which we do not guess"},
        {u"س1",
         "the first figure counted only the third-person hidden subjects the treebank writes "
         "(1,604); ours also gives س1 to the hidden subject of the first and second person "
         "(أنا، نحن، أنت), read from the morphology on every word (about 2,330)"},
        {u"س2",
         "as س1: the first figure counted the treebank's third-person hidden subjects of "
         "passive verbs (136); ours adds the first and second person from the morphology (23)"},
        {u"س3", "as س1: the treebank's third-person hidden nouns of كان (126) and, from the "
                "morphology, those of the first and second person (80 words such as أَكُونَ، "
                "تَكُونَ)"},
        {u"س4", "as س1: one third-person hidden noun of كاد in the treebank and one first-person "
                "one from the morphology"},
        {u"نا",
         "نا is also the head segment of every first-person plural suffix and of the pronoun "
         "after a prefixed preposition (لنا), so a search finds all of them; the first figure "
         "counted suffixes in one role only"},
        {u"نِ", "نِ is the head segment of the protecting nun and of the dual nun split off انِ "
               "(52 words such as يَأْتِيَٰنِهَا); the first figure counted the protecting nun only"},
        {u"كم", "كم is also the head segment of the kaf of address of ذَٰلِكُمْ، تِلْكُمْ، أُو۟لَٰٓئِكُمْ "
                "(69 words), which the first figure counted under كخ only; the pronoun كم itself "
                "is on 2,268 words, as first measured"},
        {u"كما", "two words more than the pronoun (56): the kaf of address of ذَٰلِكُمَا is written "
                 "كما in the head"},
        {u"كن", "one word more than the pronoun (12): the kaf of address of ذَٰلِكُنَّ is written كن "
                "in the head"},
        {u"كأنّ.مت", "a query over two codes: 23 words, كَأَنَّ with an attached pronoun on 22 of them "
                    "and وَيْكَأَنَّهُۥ (28:82), whose head writes كأنّ too"},
        {u"ليت.مت", "a query over two codes: ليت with an attached pronoun is on 11 words, as first "
                    "measured; the twelfth is يَلِتْكُم (49:14), the verb لات يليت, whose root is "
                    "spelt ليت like the particle"},
        // Case, mood, place
        {u"جر2", "a built noun after a preposition in the same word (بِمَا، لَهُمْ: 2,855) or in "
                 "the word before it (مِنْ ذَٰلِكَ، فِى ٱلَّذِى: 267)"},
        {u"حل3", "the same words as جر2: a built noun after a preposition in the word or in the "
                 "word before it"},
        {u"حل4", "the rule's morphology part: a past verb right after a jazim conditional (479 "
                 "words), and the present verbs built on نون النسوة or نون التوكيد where a jazm "
                 "falls (يَغْضُضْنَ، لَا تَحْسَبَنَّ: 33), built in the place of a jazm as the past "
                 "verb is; the first figure added 357 verbs the treebank makes the condition of a "
                 "conditional that stands further away, which the treebank's own code فش marks"},
        {u"نص2", "ours also counts the built adverbs of time and place that are مفعول فيه (إِذْ، "
                 "حَيْثُ، لَدُنْ: 168 words with ب24 or ب25) as standing in the place of a nasb; "
                 "the first figure left them out"},
        {u"حل2", "the same words as نص2: the built adverbs that are مفعول فيه (168) stand in the "
                 "place of a nasb"},
        {u"رف2", "a built noun whose own node in the treebank is in the place of a raf: مبتدأ "
                 "(882), فاعل (119), خبر (121), نائب فاعل, the nouns of كان and of ما and لا: "
                 "1,108, 2.4 % over the first figure; the 26 words were not identified"},
        {u"حل1", "the same words as رف2"},
        // Governors and functions from the treebank
        {u"ع9",
         "the governor is read for the word's own node or for a phrase it begins (بِسْمِ "
         "in بسم الله, فِى in فِى ٱلْأَرْضِ); counting also the words whose attached pronoun "
         "(a subject or object suffix) hangs on a verb would give about 13,400, so the first "
         "figure (9,989) counted some of those; a verb's own suffix is not the word's function"},
        {u"ع8",
         "particles that govern (أن، لم، لا، يا، إلّا …): read for the word's own node or a "
         "phrase it begins (3,136); the first figure's 4,241 cannot be reproduced from the "
         "treebank's edges by that reading or by adding the attached pronouns' nodes (38 more)"},
        {u"ع2",
         "a noun governs: 6,226 words, of which 626 are phrases that begin with a preposition "
         "or particle and hang on a noun, now given the phrase's governor; the first figure "
         "did not give a phrase's governor to a particle"},
        {u"ع5", "a preposition governs: read for the word's own node or a phrase it begins "
                "(4,988); counting also the attached pronouns' nodes (بِهِ: the pronoun hangs on "
                "the preposition) would give 5,933; the first figure lies between the two"},
        {u"ع6", "كان and كاد govern: read for the word's own node or a phrase it begins (729); "
                "with the attached pronouns' nodes (the suffix of كُنتُمْ is the noun of كان) "
                "about 1,020; the first figure lies between the two"},
        {u"ع3", "a derived noun governs (509 words, 147 of them phrases a particle begins); within "
                "5 % of the first figure"},
        {u"حذ", "ours: the مبتدأ whose خبر is an elided word (464), and a subject, object or خبر "
                "whose verb or مبتدأ is elided (71); counting the rule's relations on the treebank "
                "gives 535, so the first figure's 888 also took in words this rule does not name "
                "(the prepositional phrases that hang on an elided word carry ع7 instead)"},
        {u"فش", "the verb that is the condition (a cond edge) or begins the conditional phrase "
                "(814); a condition phrase that begins with a particle or a noun gives no word "
                "the code, which the first figure may have counted"},
        {u"ب4", "the خبر (pred): the word, or the first word of the phrase that is the خبر, "
                "whatever its part of speech"},
        {u"ب19", "the first of two object words of one verb (134); the first object is often a "
                 "pronoun attached to the verb (أَعْطَيْنَٰكَ ٱلْكَوْثَرَ), which is not a word of its "
                 "own and carries ص13"},
        {u"ب20",
         "the second object word of a verb with two or three objects (316): where the first "
         "object is an attached pronoun the second is still a word, and verbs such as أَرَى "
         "have three; the first figure counted 117 pairs of object words"},
        {u"ب53", "the noun of كان from the treebank (ب5) and, on every word, the attached pronoun "
                 "that is the noun of كان (ص3) and the hidden one (س3); the first figure counted "
                 "treebank words only"},
        {u"دم", "the union of دم1, دم2 and دم3 (see each)"},
        {u"دم2", "a خبر word that comes before its مبتدأ word (20); the order is read between two "
                 "words only, so a phrase or an elided مبتدأ gives no code"},
        {u"دم3", "the predicate of كان or إنّ before its noun, both being words (11); the order is "
                 "read between two words only"},
        {u"خ1", "the مبتدأ word after its خبر word (20), the other side of دم2"},
        {u"خ3", "the passive subject word after an object or a prepositional phrase of its verb "
                "(61)"},
        // Recitation
        {u"د11", "the rule marks every verse-final word with a madd before its last letter, "
                 "فَٱرْهَبُونِ (2:40) included"},
        {u"ي1", "the yeh of the speaker written without a vowel of its own, after the protecting "
                "nun too (فَٱتَّبِعُونِى: the kasra is the nun's): 676 words; a yeh with a kasra, "
                "a fatha (ي3) or merged into a doubled yeh (يّ) is not ي1; the first figure's 71 "
                "more were not identified by form"},
        {u"ي3", "the yeh of the speaker written with a fatha: ىَ (53 words) and نِىَ (11); the "
                "first figure's 13 more were not identified by form"},
        {u"يَ", "the head segment of the yeh written with a fatha, after the protecting nun too "
               "(بَلَغَنِىَ): 72 words; the first figure counted 77"},
        {u"هُ", "the pronoun ha written with a damma after a silent yeh: عَلَيْهُ (48:10) and "
               "أَنسَىٰنِيهُ (18:63); after a yeh with a vowel of its own (كُرْسِيُّهُ، "
               "يُؤْتِيَهُ) the damma is the rule, not the exception"},
        {u"د10", "a verse-final word with و or ي without a vowel after a fatha before the letter "
                 "read last (خَوْفٍ، ٱلْبَيْتِ، قُرَيْشٍ، عَيْنَيْنِ); a tanwin fath is read as an "
                 "alef at the pause, so قَوْلًا ends in that alef"},
        {u"دق", "near letters assimilated: ق before ك, ل before ر, ن before ل or ر, within a word "
                "or across two, on the word whose letter is assimilated (368)"},
        // Particles and prefixes
        {u"ال", "ال is the head segment of the article (8,377 words) and of the ال split off "
                "ٱللَّه (2,699), ٱللَّهُمَّ (5) and the relatives ٱلَّذِى، ٱلَّتِى، ٱلَّذِينَ (1,464, "
                "the 22 ٱلَّذِينَ the corpus tags as conditional included) "
                "and ٱلَّٰٓـِٔى (4): a search for ال finds both; the first figure counted the "
                "article alone"},
        {u"هَا", "one code for two rows (513 and 589): the ها of attention as a prefix (10), "
                "split off هَٰذَا، هَٰذِهِۦ، هَٰٓؤُلَآءِ، هَٰذَانِ، هَٰتَيْنِ، هَٰكَذَا (321) and after أَىّ "
                "(أَيُّهَا, with or without يا: 153); each row's first figure counted one use"},
        {u"خف", "the lightened إنْ (CERT) and لكنْ (AMD) and كأنْ: 79; the first figure left out "
                "the nine كَأَن the corpus writes as ka+ and the subordinating أَن"},
        {u"ظف.شط",
         "a query over two codes: adverbs of time or place that are also conditional tools "
         "(إِذَا، كُلَّمَا and لَمَّا as adverbs of time, أَيْنَمَا، حَيْثُمَا، مَتَى …): "
         "576 words; the first figure's 11 more were not identified"},
        // Person, number, segments
        {u"رد", "ours also gives the singular to the inflected adverbs of time and place (a T or "
                "LOC stem with a case: يَوْمَ، حِينَ، قَبْلَ … 898 words), which the first figure left "
                "out: nouns and adjectives 34,136 plus those 898"},
        {u"تْ", "every past verb of the third person feminine singular or dual carries the "
               "feminine teh (582: all of them in the corpus); the first figure's 37 more are "
               "words the corpus does not tag so"},
        {u"لق2", "the waw of تُمُو/كُمُو (وش) is not a head segment of its own (a segment «و» "
                 "would be found by the conjunction waw's code), so سَمَّيْتُمُوهَا has two "
                 "suffixes, not three (47 words stay in لق2)"},
        {u"لق3", "as لق2: the 47 words with the waw of تُمُو/كُمُو have one suffix segment fewer"},
        {u"لق4", "as لق2: only أَتَعِدَانِنِىٓ has four suffixes once the waw of تُمُو/كُمُو stays "
                 "inside its pronoun"},
        {u"ج4", "the head has one segment fewer where the waw of تُمُو/كُمُو stays inside its "
                "pronoun (see لق2) and where the corpus segments a word otherwise than the first "
                "figure's head model"},
        {u"ج5", "as ج4"},
        {u"ج6", "as ج4: one word (أَتَعِدَانِنِىٓ) has six segments"},
        {u"جش", "the answer of a condition: the treebank has 699 rslt edges; they give the code "
                "to 673 words, the word that is the answer or begins the answer phrase"},
        {u"د2", "a madd with the maddah sign followed by a hamza in the same word, a hamza written "
                "above a tatweel (خَطِيٓـَٔة، هَنِيٓـًٔا) included; the first figure's remaining words "
                "were not identified by form"},
        {u"د6", "a hamza followed by a madd letter in the word (ءَامَنُوا۟), a hamza written above a "
                "tatweel included (مَسْـُٔولًا); the first figure's remaining words were not "
                "identified by form"},
        {u"د8", "a madd with the maddah sign followed by a shadda or sukun in the word (ٱلضَّآلِّينَ، "
                "ءَآلْـَٰٔنَ); the first figure's 4 more were not identified by form"},
        {u"شق",
         "a noun with a derivation mark (participle or verbal noun), an elative, or an "
         "adjective of an intensive or adjectival pattern: 5,532, 2 % under the first figure, "
         "the elative and adjective readings being narrower (see فض and صغ1)"},
        {u"ثل", "a مثال: a first radical waw or yeh with the other two strong; a first and last "
                "radical both weak (وَقَى، وَلِىَ) make a لفيف مفروق (فق) instead"},
        {u"ثل1", "as ثل, for a waw first radical"},
        // Verb classes and forms
        {u"ف1", "فَعَلَ-يَفْعُلُ: the present vowel is read on the verb's imperfect and imperative "
                "forms in the text, the past vowel on the lemma where it is an active past; hollow "
                "verbs (قَالَ يَقُولُ، كَانَ يَكُونُ) take their past vowel from the present, as do "
                "doubled verbs and lemmas given in another form; 6 % over the first figure"},
        {u"ف2", "فَعَلَ-يَفْعِلُ, read as ف1 (بَاعَ يَبِيعُ، جَاءَ يَجِىءُ، فَرَّ يَفِرُّ)"},
        {u"ف3", "فَعَلَ-يَفْعَلُ, read as ف1; doubled verbs take their past vowel from the present "
                "(مَسَّ يَمَسُّ is مَسِسَ: ف5), where the first figure read the lemma's last fatha"},
        {u"ف4", "فَعُلَ-يَفْعُلُ: three words whose lemma is an active past with a damma and "
                "whose imperfect has a damma; verbs whose lemma the corpus gives in another form "
                "take their past vowel from the present, which then gives فَعَلَ"},
        {u"ف5", "فَعِلَ-يَفْعَلُ, read as ف1: 281 fewer than first measured, the verbs whose lemma "
                "is not an active past and that have no imperfect in the text staying undecided"},
        {u"ف6", "فَعِلَ-يَفْعِلُ: وَرِثَ يَرِثُ and the few verbs of that class (13 words); the first "
                "figure found one"},
        {u"ف16", "form XII and the four-letter verbs with a derived form (تَفَعْلَلَ/افْعَلَلَّ): "
                 "four words, verbs and the nouns derived from them"},
        // Noun classes
        {u"صف", "every inflected noun that is not a diptote (عص); it rises as عص falls (see عص)"},
        {u"عص",
         "a noun is a diptote where the text shows it in the genitive with a fatha without "
         "the article or annexation (295 genitives); its other words without tanwin, article "
         "or annexation then carry عص too; the first figure marked every nominative or "
         "accusative noun without tanwin, article or annexation, which takes in الله, sound "
         "plurals and the noun of لا"},
        {u"كر",
         "an inflected noun that is not definite: the next word in the verse is read for "
         "annexation (a genitive noun without a preposition), the treebank's possessive "
         "edges confirm 1,424 of the 1,427 annexations ours reads on covered words; the "
         "first figure's annexation heuristic was narrower, so it found more nouns definite"},
        {u"رض1", "annexed to an indefinite noun: read from the next word as كر; on the words the "
                 "treebank covers, 477 of the 479 words ours marks are the head of a possessive "
                 "edge; the first figure's heuristic was narrower"},
        {u"رض", "annexed to a definite word or a pronoun: read as رض1; 2 % over the first figure"},
        {u"مق", "an inflected noun ending in an alef or alef maqsura, broken plurals too "
                "(يَتَٰمَىٰ، ٱلْقُرَىٰ); the first figure also counted أَيُّهَا (whose ها is the "
                "particle of attention, 150 words) and nouns ending in a doubled yeh (نَبِىّ، "
                "وَلِىّ، أَىّ: written ى with a shadda)"},
        {u"مد", "a noun ending in an alef and a hamza, broken plurals included (أَوْلِيَآء، "
                "أَنۢبِيَآء), read on the stem, also before an attached pronoun (أَبْنَآءَكُمْ)"},
        {u"مص", "a singular noun of a root whose last radical is weak, ending in a yeh after a "
                "kasra (ٱلْهَادِى) or, the yeh dropped, in the kasra of its pattern (هَادٍ، "
                "ٱلدَّاعِ، مُعْتَدٍ); plurals such as لَيَالٍ are not counted"},
        {u"جث1", "أُو۟لَٰت (65:4, 65:6) and عَرَفَٰت (2:198), which the corpus gives without a "
                 "number"},
        {u"مس", "the five nouns with their long vowel when annexed, by a pronoun or by the next "
                "word in the genitive (أَبُوهُ، أَخِيهِ، ذُو، ذِى): 99 words; the first figure's "
                "9 more were not identified"},
        {u"فض", "the elative: a lemma أَفْعَل (أَفَلّ) of a three-letter root, not plural, and "
                "خير or شرّ before مِن; number words of the pattern أَفْعَلَة (أَرْبَعَة) are not "
                "elatives; the first figure also counted forms this rule does not name"},
        {u"صغ1", "an adjective (not a participle) of the patterns فَعِيل، فَعْلَان، فَعِل، فَعْل، "
                 "فُعْل, not plural: 969 words; 6 % under the first figure, whose pattern reading "
                 "differed on some words"},
        {u"صم", "a singular noun without a derivation mark of the pattern مَفْعَل (مَشْرَب، "
                "مَقْعَد، مَلْجَأ: 25 words); the first figure's 9 more were not identified"},
        {u"عج", "wonder: مَآ أَفْعَلَهُ (مَآ أَكْفَرَهُۥ) and أَفْعِلْ بِهِ (أَبْصِرْ بِهِۦ "
                "وَأَسْمِعْ); مَآ أَدْرَىٰكَ (13 words) asks and does not wonder, and an "
                "imperative with a subject suffix (ءَامِنُوا۟ بِهِۦ) commands: the first figure "
                "counted those"},
        {u"كْ", "the kaf of address written كْ: ذَٰلِكَ، أُو۟لَٰٓئِكَ، هُنَالِكَ (684); where it is "
               "كُمْ، كُمَا or كُنَّ the head writes the pronoun's form (see كم)"},
        // Case signs and the estimated sign
        {u"در", "the union of the estimated-sign codes (see در1, در2, در3)"},
        {u"در1", "estimated for التعذر: a maqsur noun (see مق) or a verb ending in an alef; the "
                 "first figure took in أيّها and nouns ending in a doubled yeh"},
        {u"در2",
         "estimated for the weight: a manqus noun in the nominative or genitive (see مص) and "
         "an indicative imperfect ending in و or ي"},
        {u"در32", "a noun before the yeh of the speaker in the accusative, adverbs (قَبْلِى، "
                  "بَعْدِى) included"},
        {u"يي",
         "the yeh of the dual and sound masculine plural in the accusative and genitive, and "
         "of the five nouns in the genitive; 2 % over the first figure"},
        {u"وو",
         "the waw of the sound masculine plural and of the five nouns in the nominative; 3 % "
         "over the first figure, the plurals ours recognises by their lemma (أولو، بنون)"},
        {u"اا", "the alef of the dual in the nominative and of the five nouns in the accusative"},
        {u"حع3", "a jussive or imperative of a defective verb that lost its final alef (يَخْشَ)"},
        // Phonological change
        {u"ح", "the union of ح1-ح5 (see each)"},
        {u"ح1", "a hamza radical with no hamza letter in the stem: يَرَوْنَ (87) and the "
                "imperatives خُذْ، كُلْ، سَلْ، أَرِ (about 80); ours reads a hamza written above a "
                "tatweel (تَسْـَٔلُوا۟) as present and does not take the mim of a participle (مُؤْمِن) "
                "for the root's, where the first figure counted both as a lost hamza"},
        {u"ح2", "the alef lost by a hollow past before تُ/نا/نَ (قُلْتُ); a defective past before "
                "ت or و (دَعَتْ، رَمَوْا) is counted under the radical it lost (ح3، ح4), where the "
                "first figure counted it here"},
        {u"ح3", "a waw radical absent from the stem (يَعِدُ، قُلْ، ٱدْعُ), defective pasts before "
                "ت or و included (see ح2)"},
        {u"ح4", "a yeh radical absent from the stem (بِعْ، ٱرْمِ), defective pasts before ت or و "
                "included (see ح2)"},
        {u"حذل", "a weak radical dropped where two silent letters met: the middle radical, or the "
                 "last one before a suffix or tanwin; 11 % over the first figure, which did not "
                 "count the defective nouns with tanwin"},
        {u"حذل.ح2", "a query over two codes: follows ح2"},
        {u"حذل.ح3", "a query over two codes: the waw radicals ours drops before a suffix or a "
                    "silent letter, defective pasts before و included (see ح2)"},
        {u"حذل.ح4", "a query over two codes: as حذل.ح3 for yeh radicals"},
        {u"قل", "the union of قل1-قل12 (see each)"},
        {u"قل1", "a hamza radical written as an alef after a hamza letter: ءَامَنَ، ءَاتَى، ءَاخَرُ … (603 "
                 "words), the very form the rule names; the first measurement found none"},
        {u"قل2", "a hamza radical written as a plain waw after a damma: أُوتُوا۟، أُوذُوا۟ … (71 words); "
                 "the first measurement found none"},
        {u"قل3", "a hamza radical read as written with a plain yeh after a kasra (إِيمَٰن: 45 words, "
                 "and others); the rule also takes the yeh of تَفْعِيل (تَأْوِيل) and the last radical "
                 "of يُرِيكُمْ for the hamza, which it over-counts"},
        {u"قل4", "a waw radical written as an alef (قَالَ، دَعَا)"},
        {u"قل5", "a yeh radical written as an alef (بَاعَ، رَمَى، شَآءَ)"},
        {u"قل6", "a waw radical written as a yeh (قِيلَ، رَضِىَ، مِيقَٰت): 603 words, 15 % under "
                 "the first figure; the middle radical of form IV and X imperfects (يُقِيمُ) is "
                 "counted under نل3"},
        {u"قل7", "a yeh radical written as a waw (مُوقِن)"},
        {u"قل8", "the waw or yeh first radical of form VIII written as a teh (ٱتَّقَى، ٱتَّخَذَ، "
                 "مُتَّقِينَ): verbs and the nouns of form VIII"},
        {u"قل9", "the teh of form VIII written as a tah after ص ض ط ظ: 21 words"},
        {u"قل10", "the teh of form VIII written as a dal after د ذ ز: 11 words"},
        {u"قل11", "a waw radical written as a hamza (قَائِل، دَآئِرَة): the hamza that stands "
                  "before the last radical"},
        {u"قل12", "a yeh radical written as a hamza (the participles of hollow roots with a yeh)"},
        {u"نل", "the union of نل1-نل3 (see each)"},
        {u"نل2", "the fatha of a hollow middle radical moved to the first (يَخَافُ، أَقَامَ): "
                 "verbs and the nouns of the derived forms (مَقَام، إِقَامَة)"},
        // Word patterns
        {u"و41", "فَعّ: the nouns of that pattern (1,400: رَبّ، حَقّ، كُلّ …) and, because the code "
                 "table names verb patterns too, the doubled past verbs (مَسَّ، ظَنَّ: 130); the "
                 "first figure took nouns only"},
        {u"و1", "افْع: the nouns ٱسْم and ٱبْن (66, the first figure) and the imperatives of "
                "defective verbs (ٱدْعُ، ٱتْلُ، فَأْتِ: 39), since the code table names verb patterns "
                "too"},
    };
    // Returned by reference: the static lives until the program ends, so the reference stays valid
    // for every caller.
    return table;
}

} // namespace

// Every reason in the table is non-empty, so an empty result means the code has no entry rather
// than an entry with nothing to say.
std::string codeDifferenceReason(std::u16string_view code) {
    // Taken by reference, so the map is not copied on each lookup.
    const auto& table = reasons();
    // The map's key type is std::u16string and its comparator is not transparent, so find needs a
    // std::u16string and the view is copied into one on each lookup.
    const auto it = table.find(std::u16string(code));
    // The miss case builds an empty std::string from the literal; a hit copies the reason out, so
    // the caller owns its result and changing it leaves the table untouched.
    return it == table.end() ? "" : it->second;
}

} // namespace mizwar::datagen
