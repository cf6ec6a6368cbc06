/*
 * Formats a text with a list of values whose length is known only at run time.
 */
#include "localisation/TextFormat.h"

#include <fmt/args.h>

std::string TextFormat::Fill(std::string_view text, const Values& values) {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    // The store holds references instead of copies, so `values` must live until vformat returns.
    for (const std::string& value : values) arguments.push_back(std::cref(value));
    return fmt::vformat(text, arguments);
}
