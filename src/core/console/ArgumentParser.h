#pragma once

#include <glm/glm.hpp>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Quarvel::Vantle::Debugger {

/// Turns a command's words into declared flags, named values ("name=value") and typed values by position, and gathers
/// every problem into one error text for the command's reply. A command makes a fresh one for every call.
class ArgumentParser {
public:
    /// Refuses a name declared twice.
    void AddFlag(const std::string& flag);
    void AddArgument(const std::string& arg);

    /// True when no error has been gathered, by this parse or an earlier one.
    bool ParseArgs(const std::vector<std::string>& argv);
    std::string ParseError() const;

    bool GetFlag(const std::string& flagName) const;
    /// Absent when declared and not given; empty when not declared.
    std::optional<std::string> GetVal(const std::string& argName) const;

    template <class T>
    T GetVal(const std::string& argName) {
        return ConvertValue<T>(GetVal(argName).value_or(""));
    }
    template <class T>
    T GetValAt(std::size_t index) {
        if (index >= _parameters.size()) {
            _parseError = fmt::format("Could not retrieve argument at position {0}", index);
            return T{};
        }
        return ConvertValue<T>(_parameters[index]);
    }
    /// True whenever the value was given, even when it does not convert: callers rely on that.
    template <class T>
    bool TryGetVal(const std::string& argName, T& val) {
        const auto value = _arguments.find(argName);
        if (value == _arguments.end() || !value->second || value->second->empty()) {
            val = T{};
            return false;
        }
        val = GetVal<T>(argName);
        return true;
    }
    template <class T>
    bool TryGetValAt(std::size_t index, T& val) {
        if (index >= _parameters.size()) {
            val = T{};
            return false;
        }
        val = GetValAt<T>(index);
        return _parseError.empty();
    }

    const std::string& Description() const { return _description; }
    void SetDescription(std::string value) { _description = std::move(value); }
    const std::string& Usage() const { return _usage; }
    void SetUsage(std::string value) { _usage = std::move(value); }

    static std::optional<bool> ConvertToBool(std::string_view text);
    static std::optional<int> ConvertToInt(std::string_view text);
    static std::optional<long long> ConvertTolong(std::string_view text);
    static std::optional<float> ConvertToFloat(std::string_view text);
    static std::optional<double> ConvertToDouble(std::string_view text);

private:
    template <class T>
    T ConvertValue(const std::string& text);
    template <int N>
    glm::vec<N, float> ConvertToVector(const std::string& text);
    glm::vec2 ConvertToVector2(const std::string& text) { return ConvertToVector<2>(text); }
    glm::vec3 ConvertToVector3(const std::string& text) { return ConvertToVector<3>(text); }
    glm::vec4 ConvertToVector4(const std::string& text) { return ConvertToVector<4>(text); }

    std::vector<std::string> _parameters;
    std::map<std::string, std::optional<std::string>> _arguments;
    std::map<std::string, bool> _flags;
    std::string _description;
    std::string _usage;
    std::string _parseError;
};

template <int N>
glm::vec<N, float> ArgumentParser::ConvertToVector(const std::string& text) {
    static constexpr const char* countErrors[] = {
        "", "", "Argument '{0}' could not be parsed as 'Vector2' because it has an invalid amount of parameters",
        "Argument '{0}' could not be parsed as 'Vector3' because it has an invalid amount of parameters",
        "Argument '{0}' could not be parsed as 'Vector4' because it has an invalid amount of parameters"};
    static constexpr const char* valueErrors[] = {
        "", "", "Argument '{0}' could not be parsed as 'Vector2' because value '{1}' could not be parsed as float.",
        "Argument '{0}' could not be parsed as 'Vector3' because value '{1}' could not be parsed as float.",
        "Argument '{0}' could not be parsed as 'Vector4' because value '{1}' could not be parsed as float."};
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (parts.size() != N) {
        _parseError += "\n" + fmt::format(fmt::runtime(countErrors[N]), text);
        return {};
    }
    glm::vec<N, float> result(0);
    for (int i = 0; i < N; ++i) {
        const std::optional<float> value = ConvertToFloat(parts[i]);
        if (!value) {
            _parseError += "\n" + fmt::format(fmt::runtime(valueErrors[N]), text, parts[i]);
            return glm::vec<N, float>(0);
        }
        result[i] = *value;
    }
    return result;
}

template <class T>
T ArgumentParser::ConvertValue(const std::string& text) {
    if (text.empty()) return T{};
    const auto fail = [&](fmt::format_string<const std::string&> message) {
        _parseError += "\n" + fmt::format(message, text);
        return T{};
    };
    if constexpr (std::is_same_v<T, std::string>) {
        return text;
    } else if constexpr (std::is_same_v<T, bool>) {
        return ConvertToBool(text) ? *ConvertToBool(text) : fail("Argument '{0}' could not be parsed as 'bool'.");
    } else if constexpr (std::is_same_v<T, int>) {
        return ConvertToInt(text) ? *ConvertToInt(text) : fail("Argument '{0}' could not be parsed as 'int'.");
    } else if constexpr (std::is_same_v<T, long long>) {
        return ConvertTolong(text) ? *ConvertTolong(text) : fail("Argument '{0}' could not be parsed as 'long'.");
    } else if constexpr (std::is_same_v<T, float>) {
        return ConvertToFloat(text) ? *ConvertToFloat(text) : fail("Argument '{0}' could not be parsed as 'float'.");
    } else if constexpr (std::is_same_v<T, double>) {
        return ConvertToDouble(text) ? *ConvertToDouble(text) : fail("Argument '{0}' could not be parsed as 'double'.");
    } else if constexpr (std::is_same_v<T, glm::vec2>) {
        return ConvertToVector2(text);
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
        return ConvertToVector3(text);
    } else if constexpr (std::is_same_v<T, glm::vec4>) {
        return ConvertToVector4(text);
    } else {
        _parseError +=
            fmt::format("\nType '{0}' not currently supported in type conversion for arguments.", typeid(T).name());
        return T{};
    }
}

}  // namespace Quarvel::Vantle::Debugger
