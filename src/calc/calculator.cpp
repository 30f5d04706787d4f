/*
 * Carries out the key handler. apply_key sends each key kind to a press_* helper, which edits the
 * display, the expression line and three flags of one Calculator, then returns the utterance.
 * editing means the display holds an operand being typed, so the next operator or "=" computes
 * with it. just_evaluated means the next digit or point starts a new line. error makes digits and
 * the point reset first, while operators and "=" only answer Error. compute_pending is the one
 * place that combines accumulator, pending operator and display.
 */
#include "calc/calculator.h"

#include <algorithm>

#include "calc/arithmetic.h"

namespace calc {

namespace {

// A digit is refused while the display already holds this many ASCII digits.
constexpr std::size_t MAX_DIGITS = 16;

// Position just past the last operator character in text, or npos when there is none.
std::size_t after_last_operator(std::string_view text) {
    // The symbols differ in byte length ("+" is one byte, U+2212 is three in UTF-8), so the
    // furthest end is kept: in "1+2−3" the "+" ends at 2 and the "−" at 6, giving "3" as last
    // operand.
    std::size_t best = std::string_view::npos;
    for (std::string_view sym : OP_SYMBOLS) {
        const std::size_t at = text.rfind(sym);
        if (at != std::string_view::npos) {
            const std::size_t end = at + sym.size();
            if (best == std::string_view::npos || end > best) {
                best = end;
            }
        }
    }
    return best;
}

// Back to the start state, as Clear does; the caller decides whether to speak.
Utterance reset(Calculator& calculator) {
    // press_digit and press_point call this and discard the Clear utterance, speaking their own.
    calculator = new_calculator();
    return plain_utterance(UtteranceKind::Clear);
}

// The error state: the error text shown, nothing pending, an empty line.
void set_error(Calculator& calculator) {
    calculator.error = true;
    calculator.display = ERROR_TEXT;
    calculator.accumulator.reset();
    calculator.pending_op.reset();
    calculator.expression.clear();
    // Set so that a digit or point after the error starts a new line.
    calculator.just_evaluated = true;
    calculator.editing = false;
}

// Closes the line with "=".
void finish_expression(Calculator& calculator) {
    calculator.expression += '=';
    calculator.just_evaluated = true;
}

bool is_operand_char(char c) {
    return is_digit(c) || c == '.';
}

std::size_t count_digits(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), is_digit));
}

void remove_last_operator(std::string& line) {
    for (std::string_view sym : OP_SYMBOLS) {
        if (line.ends_with(sym)) {
            line.resize(line.size() - sym.size());
            return;
        }
    }
}

// Computes accumulator op display into the display; enters the error state and gives false
// when the operation fails or its result cannot be shown.
bool compute_pending(Calculator& c) {
    // Needs both accumulator and pending_op to hold values; value() throws on an empty optional.
    const std::optional<double> r =
        apply_op(c.accumulator.value(), c.pending_op.value(), parse_display(c.display));
    // A finite result too large to show (magnitude 10^16 or more after rounding) also ends in the
    // error state.
    std::optional<std::string> text = r ? format_result(*r) : std::nullopt;
    if (!text) {
        set_error(c);
        return false;
    }
    c.display = std::move(*text);
    // The value itself, not the text read back: the next operation starts from it.
    c.accumulator = *r;
    return true;
}

Utterance press_digit(Calculator& c, char ch) {
    if (c.error) {
        reset(c);
    }
    if (!c.editing) {
        c.display.clear();
        c.editing = true;
    }
    // Only ASCII digits count, so "-" and "." do not use up the limit; a refused digit is still
    // spoken.
    if (count_digits(c.display) >= MAX_DIGITS) {
        return digit_utterance(ch);
    }
    // A lone "0" is replaced, but "0." is not: "0." then 5 gives "0.5".
    if (c.display == "0") {
        c.display = ch;
    } else {
        c.display += ch;
    }
    if (c.just_evaluated) {
        c.expression = ch;
        c.just_evaluated = false;
    } else if (!c.expression.empty() && !ends_with_operator(c.expression) &&
               last_operand(c.expression) == "0") {
        // The operand on the line is exactly "0", so the digit replaces it: "1+0" then 5 reads
        // "1+5", not "1+05".
        c.expression.back() = ch;
    } else {
        c.expression += ch;
    }
    return digit_utterance(ch);
}

Utterance press_point(Calculator& c) {
    if (c.error) {
        reset(c);
    }
    if (!c.editing) {
        c.display = "0";
        c.editing = true;
    }
    // A second point changes nothing but is still spoken.
    if (c.display.find('.') != std::string::npos) {
        return plain_utterance(UtteranceKind::Point);
    }
    c.display += '.';
    if (c.just_evaluated) {
        c.expression = "0.";
        c.just_evaluated = false;
    } else if (c.expression.empty() || ends_with_operator(c.expression)) {
        // A point that begins an operand is written as "0." on the line, matching the display.
        c.expression += "0.";
    } else {
        c.expression += '.';
    }
    return plain_utterance(UtteranceKind::Point);
}

Utterance press_op(Calculator& c, Op op) {
    if (c.error) {
        return plain_utterance(UtteranceKind::Error);
    }
    // A freshly typed operand either becomes the accumulator or folds the pending operation in: 1
    // + 2 + shows 3. Without one, the new operator only replaces the old one on the line, so "1+"
    // then × reads "1×".
    if (c.editing) {
        if (!c.pending_op) {
            c.accumulator = parse_display(c.display);
        } else if (!compute_pending(c)) {
            return plain_utterance(UtteranceKind::Error);
        }
    }
    c.pending_op = op;
    c.editing = false;
    if (c.just_evaluated) {
        // After "=", the line restarts from the shown result. A negative result begins with the
        // hyphen-minus, which is no operator symbol, so remove_last_operator leaves it alone.
        c.expression = c.display;
        c.just_evaluated = false;
    } else if (c.expression.empty()) {
        c.expression = c.display;
    }
    remove_last_operator(c.expression);
    c.expression += symbol(op);
    return op_utterance(op);
}

std::optional<Utterance> press_equals(Calculator& c) {
    if (c.error) {
        return plain_utterance(UtteranceKind::Error);
    }
    if (!c.pending_op) {
        return std::nullopt;
    }
    // With no new operand typed ("1+" then "="), nothing is computed and the current display is
    // spoken as the result.
    if (c.editing && !compute_pending(c)) {
        return plain_utterance(UtteranceKind::Error);
    }
    // The accumulator is kept, so a following operator continues from the result.
    c.pending_op.reset();
    c.editing = false;
    finish_expression(c);
    return result_utterance(c.display);
}

Utterance press_clear_entry(Calculator& c) {
    if (c.error) {
        return reset(c);
    }
    c.display = "0";
    c.editing = true;
    // The operand being typed is stripped from the line, "1+23" becoming "1+"; a finished line is
    // left as it is.
    if (!c.just_evaluated) {
        while (!c.expression.empty() && is_operand_char(c.expression.back())) {
            c.expression.pop_back();
        }
    }
    return digit_utterance('0');
}

void press_backspace(Calculator& c) {
    // Only an operand being typed can be shortened; a result or the error text cannot.
    if (c.error || !c.editing) {
        return;
    }
    c.display.pop_back();
    if (c.display.empty()) {
        c.display = "0";
    }
    // Only operand characters are removed, so an operator at the end of the line stays.
    if (!c.just_evaluated && !c.expression.empty() && is_operand_char(c.expression.back())) {
        c.expression.pop_back();
    }
}

}  // namespace

Calculator new_calculator() {
    return Calculator{};
}

bool ends_with_operator(std::string_view text) {
    return std::any_of(std::begin(OP_SYMBOLS), std::end(OP_SYMBOLS),
                       [text](std::string_view sym) { return text.ends_with(sym); });
}

std::string_view last_operand(std::string_view text) {
    const std::size_t start = after_last_operator(text);
    return start == std::string_view::npos ? text : text.substr(start);
}

std::optional<Utterance> apply_key(Calculator& calculator, CalcKey key) {
    switch (key.kind) {
        case CalcKeyKind::Digit:
            return press_digit(calculator, key.digit);
        case CalcKeyKind::Point:
            return press_point(calculator);
        case CalcKeyKind::Op:
            return press_op(calculator, key.op);
        case CalcKeyKind::Equals:
            return press_equals(calculator);
        case CalcKeyKind::Clear:
            return reset(calculator);
        case CalcKeyKind::ClearEntry:
            return press_clear_entry(calculator);
        case CalcKeyKind::Backspace:
            press_backspace(calculator);
            return std::nullopt;
        case CalcKeyKind::ToggleVoice:
        case CalcKeyKind::ToggleArrowClear:
            return std::nullopt;
    }
    // Reached only for a kind value outside the enumerators.
    return std::nullopt;
}

}  // namespace calc
