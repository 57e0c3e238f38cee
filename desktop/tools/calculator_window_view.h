#pragma once

#include "app/secondary_window.h"

class QLabel;
class QLineEdit;

namespace mizwar {
class Prompts;
}

namespace mizwar::desktop {

// `calculatorWindow` «الحاسبة»: an expression typed or clicked in, evaluated with Enter or "=":
// whole numbers exact at any size, decimals to 15 digits (the engine's evaluateCalculation).
// The result replaces the expression, so that the next operation goes on from it; an expression
// that has no result is said in the message window and stays to be mended.
class CalculatorWindowView : public SecondaryWindow {
    Q_OBJECT
public:
    CalculatorWindowView(Prompts& prompts, QWidget* parent = nullptr);

    QLineEdit* expressionBox() const { return expression_; }
    QLabel* lastCalculation() const { return last_; }

    // Evaluates the expression in the box, as "=" does.
    void calculate();

private:
    void insert(const QString& text);

    Prompts& prompts_;
    QLineEdit* expression_;
    QLabel* last_;
};

} // namespace mizwar::desktop
