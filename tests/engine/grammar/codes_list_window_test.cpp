/*
 * Tests the codes list window, TranslateCode and the linguistic menu against the shared code
 * vocabulary table. Each window test builds fresh SearchOptions and a window, then selects a row
 * and column and sets a filter. It compares the listed row numbers and the caption with what a
 * direct scan of CodeVocabulary finds. The transfer tests check how the selected code is joined to
 * the text of a search box in each transfer mode. The TranslateCode tests check first-row lookups
 * between columns, independent of any window filter. The menu tests check that every item's query
 * splits into known codes and that each tag leads back to its query.
 */
#include "engine/search/search_test_support.h"
#include "grammar/code_lookup.h"
#include "grammar/code_vocabulary.h"
#include "grammar/codes_list_window.h"
#include "grammar/linguistic_menu.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace mizwar {
namespace {

using test::show;

// The row text without its vowel and recitation marks: loose matching passes over the marks of
// the text where the filter has none, so for a filter without marks a row is listed exactly when
// this text contains the filter.
std::u16string withoutMarks(std::u16string_view s) {
    std::u16string out;
    for (char16_t c : s)
        if (!((c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x06D6 && c <= 0x06ED)))
            out.push_back(c);
    return out;
}

// The row numbers a plain scan of the code table finds for `filter` in one column.
std::vector<int> scanRows(std::u16string_view filter, CodesColumn column) {
    std::vector<int> rows;
    const auto& v = CodeVocabulary::instance();
    // Table index k becomes row number k + 1, so rows count from 1. Only CodesColumn::Description
    // scans descriptions; every other column value scans codes, following the window's rule.
    for (std::size_t k = 0; k < v.size(); ++k) {
        const std::u16string_view cell =
            column == CodesColumn::Description ? v.at(k).description : v.at(k).code;
        // Marks are stripped from the cell but not from the filter, so a filter that carries marks
        // finds nothing here. The cases that use this helper pass unmarked filters.
        if (withoutMarks(cell).find(filter) != std::u16string::npos)
            rows.push_back(static_cast<int>(k + 1));
    }
    return rows;
}

// Keeps the window's display order, so comparing with the ascending scan checks the order as well
// as the membership.
std::vector<int> listedRows(const CodesListWindow& w) {
    std::vector<int> rows;
    for (const auto& r : w.rows())
        rows.push_back(r.number);
    return rows;
}

// Appends the count to the window's fixed caption prefix. Each ASCII digit widens directly to
// char16_t, so 60 gives the prefix followed by u"60".
std::u16string captionFor(std::size_t n) {
    const std::string d = std::to_string(n);
    return std::u16string(CodesListWindow::kCaptionStart) + std::u16string(d.begin(), d.end());
}

TEST(CodesListWindow, ListsTheWholeTableAtFirst) {
    SearchOptions options;
    const CodesListWindow w(options);
    const auto& v = CodeVocabulary::instance();
    ASSERT_EQ(w.rows().size(), v.size());
    for (std::size_t k = 0; k < v.size(); ++k) {
        EXPECT_EQ(w.rows()[k].number, static_cast<int>(k + 1));
        EXPECT_EQ(w.rows()[k].code, v.at(k).code);
        EXPECT_EQ(w.rows()[k].description, v.at(k).description);
    }
    // The literal fixes the table size at 599 rows. Adding or removing vocabulary entries changes
    // this expectation and the captionFor(599) check below.
    EXPECT_EQ(show(w.caption()), "قـائـمـة كل الـرمـوز اللغوية في البرنامج   عدد الرموز 599");
    EXPECT_EQ(w.selectedColumn(), CodesColumn::Description);
}

TEST(CodesListWindow, FilterListsTheRowsAPlainScanFinds) {
    struct Case {
        std::u16string_view filter;
        CodesColumn column;
    };
    const Case cases[] = {
        {u"الإعراب", CodesColumn::Description},
        {u"المضارعة", CodesColumn::Description},
        {u"الضمائر", CodesColumn::Description},
        {u"ب1", CodesColumn::Code},
        {u"ج", CodesColumn::Code},
        // Any column but the description's filters the codes.
        {u"سق", CodesColumn::Number},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.filter));
        SearchOptions options;
        CodesListWindow w(options);
        // Row 3 is selected before filtering so the test can show that a new filter resets the
        // selection to row 0 while keeping the chosen column.
        w.select(3, c.column);
        w.setFilter(c.filter);
        const std::vector<int> expected = scanRows(c.filter, c.column);
        // Guards against a case that passes vacuously because both the window and the scan find
        // nothing.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(listedRows(w), expected);
        EXPECT_EQ(w.caption(), captionFor(expected.size()));
        EXPECT_EQ(w.selectedRow(), 0u);
        EXPECT_EQ(w.selectedColumn(), c.column);
    }
}

TEST(CodesListWindow, FilterOfTheIrabListsSixtyRows) {
    SearchOptions options;
    CodesListWindow w(options);
    w.setFilter(u"الإعراب");
    EXPECT_EQ(w.rows().size(), 60u);
    EXPECT_EQ(show(w.caption()), "قـائـمـة كل الـرمـوز اللغوية في البرنامج   عدد الرموز 60");
}

TEST(CodesListWindow, FilterOfTheDuplicatedCodeFindsBothRows) {
    SearchOptions options;
    CodesListWindow w(options);
    // The code column is selected because the default description column would search descriptions
    // instead.
    w.select(0, CodesColumn::Code);
    w.setFilter(u"هَا");
    // The filter carries a mark, so scanRows cannot be used. The expected rows come from exact
    // equality with each code.
    std::vector<int> expected;
    const auto& v = CodeVocabulary::instance();
    for (std::size_t k = 0; k < v.size(); ++k)
        if (v.at(k).code == u"هَا")
            expected.push_back(static_cast<int>(k + 1));
    // The same code occurs twice in the table, at rows 513 and 589, and both rows must be listed.
    EXPECT_EQ(expected, (std::vector<int>{513, 589}));
    EXPECT_EQ(listedRows(w), expected);
}

TEST(CodesListWindow, NothingMatchedLeavesOneEmptyRowThatTransfersNothing) {
    SearchOptions options;
    CodesListWindow w(options);
    w.setFilter(u"زززز");
    ASSERT_EQ(w.rows().size(), 1u);
    // When nothing matches, the window keeps a single blank row rather than an empty list, and the
    // caption counts 0.
    EXPECT_TRUE(w.rows()[0].isEmpty());
    EXPECT_EQ(w.caption(), captionFor(0));
    // A blank selected row gives nullopt whatever the box holds.
    EXPECT_FALSE(w.transferred(u"ب1").has_value());
    // Clearing the box brings every row back.
    w.setFilter(u"");
    EXPECT_EQ(w.rows().size(), CodeVocabulary::instance().size());
    EXPECT_EQ(w.caption(), captionFor(599));
}

TEST(CodesListWindow, FilterMatchesLooselyAndPutsTheOptionsBack) {
    // Exact matching and alef unification are on, with independence mode 3.
    SearchOptions options = test::makeOptions({test::Opt::Exact, test::Opt::Alefs}, 3);
    CodesListWindow w(options);
    // Exact matching would refuse the unmarked filter against marked rows; the user's alef
    // unification stays in force, so a plain alef finds the hamzated one.
    w.setFilter(u"الاعراب");
    // The expected rows are scanned with the hamzated spelling, because scanRows does no alef
    // unification.
    EXPECT_EQ(listedRows(w), scanRows(u"الإعراب", CodesColumn::Description));
    // setFilter must leave the caller's options as they were: Exact still effective, mode 3 and
    // ModeLock off.
    EXPECT_TRUE(options.Exact.effective);
    EXPECT_EQ(options.IndependenceMode.effective, 3);
    EXPECT_FALSE(options.ModeLock);
    // A marked row is found by its letters alone: «متعدٍّ».
    w.setFilter(u"متعد");
    EXPECT_EQ(listedRows(w), scanRows(u"متعد", CodesColumn::Description));
}

TEST(CodesListWindow, FilterOfPatternSymbolsNeverFails) {
    for (const std::u16string_view f :
         {u"*", u"؟", u"a", u"(", u")", u"-", u".", u"==", u"{", u" ", u"**ب", u"/"}) {
        SCOPED_TRACE(show(f));
        SearchOptions options;
        CodesListWindow w(options);
        w.setFilter(f);
        ASSERT_FALSE(w.rows().empty());
        // A lone blank row counts as 0 listed; otherwise the count is the size of the list.
        const std::size_t listed = w.rows()[0].isEmpty() ? 0 : w.rows().size();
        EXPECT_EQ(w.caption(), captionFor(listed));
    }
}

TEST(CodesListWindow, TransferPutsTheCodeIntoTheSearchBox) {
    struct Case {
        CodeTransfer mode;
        std::u16string_view box;
        std::u16string_view joint; // empty: the code replaces the box
    };
    // A non-blank box is trimmed at both ends and joined to the code with the mode's joint.
    // Replace mode, or an empty or all-space box, gives the code alone. For example, Space with "
    // ب1 " gives "ب1 ب18".
    const Case cases[] = {
        {CodeTransfer::Replace, u"ب1", u""},     {CodeTransfer::FullStop, u"ب1", u"."},
        {CodeTransfer::Space, u"  ب1 ", u" "},   {CodeTransfer::Minus, u"مت1", u"-"},
        {CodeTransfer::FullStop, u"", u""},      {CodeTransfer::Minus, u"   ", u""},
        {CodeTransfer::Space, u"رحم قول", u" "},
    };
    SearchOptions options;
    CodesListWindow w(options);
    w.select(0, CodesColumn::Code);
    w.setFilter(u"ب18");
    // In the code column, "ب18" matches only row 113, so that row is selected at 0 and
    // transferred.
    ASSERT_EQ(listedRows(w), (std::vector<int>{113}));
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.box));
        w.setTransferMode(c.mode);
        std::u16string box(c.box);
        while (!box.empty() && box.back() == u' ')
            box.pop_back();
        while (!box.empty() && box.front() == u' ')
            box.erase(0, 1);
        const std::u16string expected =
            c.joint.empty() ? std::u16string(u"ب18") : box + std::u16string(c.joint) + u"ب18";
        // value_or turns a nullopt into a visible mismatch instead of a crash on dereference.
        EXPECT_EQ(show(w.transferred(c.box).value_or(u"?")), show(expected));
    }
    // The mode set last stays in force for later transfers.
    w.setTransferMode(CodeTransfer::FullStop);
    EXPECT_EQ(show(*w.transferred(u"ب1")), "ب1.ب18");
}

TEST(CodesListWindow, TransferTakesTheSelectedRow) {
    SearchOptions options;
    CodesListWindow w(options);
    w.setFilter(u"المضارعة");
    const auto& rows = w.rows();
    // rows.size() serves as a not-found marker, and the loop keeps the last matching row.
    std::size_t all = rows.size();
    for (std::size_t k = 0; k < rows.size(); ++k)
        if (rows[k].description == u"كل الأفعال المضارعة")
            all = k;
    ASSERT_LT(all, rows.size());
    w.select(all, CodesColumn::Description);
    // The selected row's code is taken, not row 0's. The default mode gives the code alone,
    // dropping "قول".
    EXPECT_EQ(show(*w.transferred(u"قول")), "ضع");
    // A row past the end is not taken.
    w.select(rows.size(), CodesColumn::Code);
    EXPECT_EQ(w.selectedRow(), all);
}

TEST(TranslateCode, TurnsCodesIntoDescriptionsAndBack) {
    const auto& v = CodeVocabulary::instance();
    for (std::size_t k = 0; k < v.size(); ++k) {
        const CodeEntry& e = v.at(k);
        // The first row holding the code, and the first holding the description, by a scan.
        std::size_t byCode = k, byDescription = k;
        for (std::size_t j = 0; j < k; ++j) {
            if (v.at(j).code == e.code && byCode == k)
                byCode = j;
            if (v.at(j).description == e.description && byDescription == k)
                byDescription = j;
        }
        EXPECT_EQ(TranslateCode(e.code, 2, 1), v.at(byCode).description);
        EXPECT_EQ(TranslateCode(e.description, 1, 2), v.at(byDescription).code);
    }
}

TEST(TranslateCode, FirstRowWinsAndTheFilterPlaysNoPart) {
    // Column 0 holds row numbers as text. The duplicated code maps to its first row, 513, while
    // row number 589 leads back to that same code.
    EXPECT_EQ(show(TranslateCode(u"هَا", 2, 0)), "513");
    EXPECT_EQ(show(TranslateCode(u"589", 0, 2)), "هَا");
    EXPECT_EQ(show(TranslateCode(u"ب18", 2, 1)), "الإعراب: مفعول به");
    // Unknown texts and columns leave the text as it is.
    EXPECT_EQ(show(TranslateCode(u"رحم", 2, 1)), "رحم");
    // Column 3 and column -1 fall outside the known columns, so the text comes back unchanged, as
    // does an empty text.
    EXPECT_EQ(show(TranslateCode(u"ب18", 3, 1)), "ب18");
    EXPECT_EQ(show(TranslateCode(u"ب18", 2, -1)), "ب18");
    EXPECT_EQ(show(TranslateCode(u"", 1, 2)), "");

    // A filter in the codes window that leaves out the rows looked up changes nothing.
    SearchOptions options;
    CodesListWindow w(options);
    w.setFilter(u"الإعراب");
    // Confirms the filter hides the duplicated code's rows, so the lookups below prove that
    // TranslateCode ignores the window's filter.
    for (const auto& r : w.rows())
        ASSERT_NE(r.code, u"هَا");
    EXPECT_EQ(show(TranslateCode(u"هَا", 2, 1)), "ها التنبيه");
    EXPECT_EQ(show(TranslateCode(u"هَا", 2, 0)), "513");
    EXPECT_EQ(show(TranslateCode(u"كل الأفعال المضارعة", 1, 2)), "ضع");
}

// Every piece of a query: the texts between "." and "-".
std::vector<std::u16string> piecesOf(std::u16string_view query) {
    // Starting with one empty piece means a query without separators gives exactly one piece. For
    // example, "رح.فع.ضع" gives three pieces.
    std::vector<std::u16string> pieces(1);
    for (char16_t c : query) {
        if (c == u'.' || c == u'-')
            pieces.emplace_back();
        else
            pieces.back().push_back(c);
    }
    return pieces;
}

TEST(LinguisticMenu, ItemsAskForCodesOfTheTableAndShowTheirDescriptions) {
    const auto& v = CodeVocabulary::instance();
    ASSERT_EQ(linguisticSubmenus().size(), 5u);
    for (const auto& submenu : linguisticSubmenus()) {
        SCOPED_TRACE(std::string(submenu.name));
        // The lookup by `which` must return the very object held in the list, which is checked by
        // address.
        EXPECT_EQ(&linguisticSubmenu(submenu.which), &submenu);
        std::set<int> tags;
        for (const LinguisticMenuItem& item : submenu.items) {
            SCOPED_TRACE(show(item.query));
            // insert reports false on a repeated tag, so tags must be unique within a submenu.
            EXPECT_TRUE(tags.insert(item.tag).second);
            EXPECT_FALSE(item.caption.empty());
            for (const std::u16string& piece : piecesOf(item.query))
                EXPECT_TRUE(v.indexOf(piece).has_value()) << show(piece);
            // An item of one code is captioned with that code's description.
            if (item.query.find(u'.') == std::u16string_view::npos) {
                EXPECT_EQ(show(item.caption), show(v.at(*v.indexOf(item.query)).description));
            }
            EXPECT_EQ(linguisticQuery(submenu.which, item.tag), item.query);
        }
    }
}

TEST(LinguisticMenu, TagsGiveTheirQueries) {
    using S = LinguisticSubmenu;
    struct Case {
        S which;
        int tag;
        std::u16string_view query;
        std::u16string_view caption;
    };
    const Case cases[] = {
        {S::Nouns, 8, u"صل", u"الأسماء الموصولة"},
        {S::Nouns, 14, u"رد.سم", u"الأسماء المفردة"},
        {S::Verbs, 1, u"فع", u"كل الأفعال"},
        {S::Verbs, 8, u"رح.فع.ضع", u"الأفعال المضارعة المرفوعة"},
        {S::Prefixes, 16, u"هَا.سق", u"ها التنبيه"},
        {S::Suffixes, 40, u"هَا.لق", u"ها التنبيه"},
        {S::Particles, 13, u"مل", u"الأحرف المشبهة بالفعل"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show(c.query));
        EXPECT_EQ(linguisticQuery(c.which, c.tag), c.query);
        for (const auto& item : linguisticSubmenu(c.which).items)
            if (item.tag == c.tag) {
                EXPECT_EQ(show(item.caption), show(c.caption));
            }
    }
    // Tags the menus leave out give nothing.
    EXPECT_FALSE(linguisticQuery(S::Prefixes, 15).has_value());
    EXPECT_FALSE(linguisticQuery(S::Suffixes, 14).has_value());
    EXPECT_FALSE(linguisticQuery(S::Verbs, 0).has_value());
}

} // namespace
} // namespace mizwar
