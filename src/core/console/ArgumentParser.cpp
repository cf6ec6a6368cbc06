#include "core/console/ArgumentParser.h"

#include "engine/base/Strings.h"

namespace Quarvel::Vantle::Debugger {

namespace {

template <class T>
std::optional<T> Whole(std::string_view text) {
    text = Strings::Trim(text);
    if (text.starts_with('+')) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
std::optional<T> Real(std::string_view text) {
    // Thousands separators are allowed, as the culture's number format allows them.
    std::string plain;
    for (const char c : Strings::Trim(text))
        if (c != ',') plain += c;
    std::string_view digits = plain;
    if (digits.starts_with('+')) digits.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

void ArgumentParser::AddFlag(const std::string& flag) {
    if (!_flags.emplace(flag, false).second) throw std::invalid_argument("The flag '" + flag + "' is declared twice");
}

void ArgumentParser::AddArgument(const std::string& arg) {
    if (!_arguments.emplace(arg, std::nullopt).second)
        throw std::invalid_argument("The argument '" + arg + "' is declared twice");
}

bool ArgumentParser::ParseArgs(const std::vector<std::string>& argv) {
    _parameters = argv;
    for (std::size_t i = 1; i < argv.size(); ++i) {
        const std::vector<std::string> parts = Strings::Split(argv[i], '=');
        if (const auto argument = _arguments.find(parts[0]); argument != _arguments.end()) {
            if (parts.size() == 2)
                argument->second = parts[1];
            else
                _parseError += fmt::format("Invalid input for parameter '{0}'", parts[0]);
        } else if (const auto flag = _flags.find(parts[0]); parts.size() == 1 && flag != _flags.end()) {
            flag->second = true;
        }
    }
    return _parseError.empty();
}

std::string ArgumentParser::ParseError() const { return "***** There were errors while parsing *****\n" + _parseError; }

bool ArgumentParser::GetFlag(const std::string& flagName) const {
    const auto flag = _flags.find(flagName);
    return flag != _flags.end() && flag->second;
}

std::optional<std::string> ArgumentParser::GetVal(const std::string& argName) const {
    const auto argument = _arguments.find(argName);
    return argument == _arguments.end() ? std::optional<std::string>("") : argument->second;
}

std::optional<bool> ArgumentParser::ConvertToBool(std::string_view text) {
    const std::string word = Strings::ToLower(Strings::Trim(text));
    if (word == "true") return true;
    if (word == "false") return false;
    return std::nullopt;
}

std::optional<int> ArgumentParser::ConvertToInt(std::string_view text) { return Whole<int>(text); }

std::optional<long long> ArgumentParser::ConvertTolong(std::string_view text) { return Whole<long long>(text); }

std::optional<float> ArgumentParser::ConvertToFloat(std::string_view text) { return Real<float>(text); }

std::optional<double> ArgumentParser::ConvertToDouble(std::string_view text) { return Real<double>(text); }

}  // namespace Quarvel::Vantle::Debugger
