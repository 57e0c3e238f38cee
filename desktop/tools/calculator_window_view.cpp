/*
 * A small calculator window: an entry box for the expression, a label above it echoing the last
 * evaluated expression, and a 5×4 grid of keys under them. Clicking a key and typing both edit the
 * same box, and Enter and "=" both call calculate(). calculate() hands the box's text to
 * evaluateCalculation. On success the result replaces the expression; on failure Prompts shows the
 * engine's message and the text stays in the box for editing.
 */
#include "tools/calculator_window_view.h"

#include "app/qt_text.h"
#include "base/prompts.h"
#include "tools/calculator.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mizwar::desktop {

using namespace Qt::StringLiterals;

namespace {

// The keys as on a pocket calculator, row by row, read from the left as arithmetic is written.
// "C" empties the box, "←" takes back the last character, "=" calculates.
const char16_t* const kKeys[5][4] = {
    {u"C", u"(", u")", u"←"}, {u"7", u"8", u"9", u"÷"}, {u"4", u"5", u"6", u"×"},
    {u"1", u"2", u"3", u"−"}, {u"0", u".", u"=", u"+"},
};

// Gives a non-owning UTF-16 view of the QString's buffer. It is valid only while that QString
// lives unchanged, which calculate() ensures by holding its own copy of the text for the whole
// call.
std::u16string_view view(const QString& s) {
    return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())};
}

} // namespace

CalculatorWindowView::CalculatorWindowView(Prompts& prompts, QWidget* parent)
    : SecondaryWindow("calculatorWindow", u"الحاسبة"_s, parent), prompts_(prompts),
      expression_(new QLineEdit(this)), last_(new QLabel(this)) {
    // Arithmetic reads from the left, in this window as on paper.
    expression_->setObjectName(u"expressionBox"_s);
    // The box reads left to right even inside a right-to-left window, but its text sits against
    // the right edge, as on a pocket calculator's display.
    expression_->setLayoutDirection(Qt::LeftToRight);
    expression_->setAlignment(Qt::AlignRight);
    QFont big = expression_->font();
    // Six points above the box's default size; every key reuses this same font.
    big.setPointSize(big.pointSize() + 6);
    expression_->setFont(big);
    last_->setObjectName(u"lastCalculation"_s);
    last_->setLayoutDirection(Qt::LeftToRight);
    last_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    last_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    last_->setWordWrap(true);
    connect(expression_, &QLineEdit::returnPressed, this, &CalculatorWindowView::calculate);

    auto* keys = new QWidget(this);
    keys->setLayoutDirection(Qt::LeftToRight);
    auto* grid = new QGridLayout(keys);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QString key = QString::fromUtf16(kKeys[row][column]);
            auto* button = new QPushButton(key, keys);
            button->setFont(big);
            button->setFocusPolicy(Qt::NoFocus); // typing stays in the box
            button->setMinimumSize(56, 44);
            grid->addWidget(button, row, column);
            // The caption is captured by value and is also what the key does. Only "=", "C" and
            // "←" are commands, so these literals must match kKeys exactly. Every other key
            // inserts its caption as text; "÷", for example, goes into the box as that character
            // for the engine to read.
            connect(button, &QPushButton::clicked, this, [this, key] {
                if (key == u"="_s)
                    calculate();
                else if (key == u"C"_s)
                    expression_->clear();
                else if (key == u"←"_s)
                    expression_->backspace();
                else
                    insert(key);
            });
        }
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(last_);
    layout->addWidget(expression_);
    layout->addWidget(keys, 1);
    resize(320, 380);
}

void CalculatorWindowView::insert(const QString& text) {
    // Replaces any selected text at the cursor. Focus returns to the box so that typing carries on
    // after a click.
    expression_->insert(text);
    expression_->setFocus();
}

void CalculatorWindowView::calculate() {
    const QString expression = expression_->text();
    const CalculationResult result = evaluateCalculation(view(expression));
    // The expression is left untouched, so the user can correct it where it stands.
    if (!result.ok()) {
        prompts_.showNotice(result.failure);
        expression_->setFocus();
        return;
    }
    const QString text = qs(result.text);
    // The label gets the trimmed original and the box gets the result. For example, "2+3 " shows
    // as "2+3 =" above, and "5" stays in the box for the next key to build on.
    last_->setText(expression.trimmed() + u" ="_s);
    expression_->setText(text);
    expression_->setFocus();
}

} // namespace mizwar::desktop
