#include "calc/calculator.h"

#include <algorithm>

namespace calc {

namespace {

// Position just past the last operator character in text, or npos when there is none.
std::size_t after_last_operator(std::string_view text) {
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

}  // namespace

Calculator new_calculator() {
    return Calculator{};
}

Utterance reset(Calculator& calculator) {
    calculator = new_calculator();
    return plain_utterance(UtteranceKind::Clear);
}

void set_error(Calculator& calculator) {
    calculator.error = true;
    calculator.display = ERROR_TEXT;
    calculator.accumulator.reset();
    calculator.pending_op.reset();
    calculator.expression.clear();
    calculator.just_evaluated = true;
    calculator.editing = false;
}

void finish_expression(Calculator& calculator) {
    calculator.expression += '=';
    calculator.just_evaluated = true;
}

bool ends_with_operator(std::string_view text) {
    return std::any_of(std::begin(OP_SYMBOLS), std::end(OP_SYMBOLS),
                       [text](std::string_view sym) { return text.ends_with(sym); });
}

std::string_view last_operand(std::string_view text) {
    const std::size_t start = after_last_operator(text);
    return start == std::string_view::npos ? text : text.substr(start);
}

}  // namespace calc
