#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <type_traits>

#include "core/console/ArgumentParser.h"
#include "core/console/CLI.h"

namespace Quarvel::Vantle::Debugger {

/// Declares a static command: a constant of this class at namespace scope, beside the function, registers it when the
/// debugger starts. The function's type is the one signature a command may have.
class CLICommandAttribute {
public:
    using Method = std::string (*)(const std::vector<std::string>& argv);

    CLICommandAttribute(std::string name, std::string help, Method method);
    virtual ~CLICommandAttribute() = default;

    const std::string& Name() const { return name; }
    const std::string& Help() const { return help; }

    /// In declaration order.
    static const std::vector<const CLICommandAttribute*>& Declared();
    Method GetMethod() const { return method; }

private:
    std::string name;
    std::string help;
    Method method;
};

/// The older name of the same declaration.
class CommandLineAttribute : public CLICommandAttribute {
public:
    using CLICommandAttribute::CLICommandAttribute;
};

/// A command on the objects of a class: a class lists these in `cliCommands`, and only the object-level registration,
/// which the game itself never runs, registers them for one object.
template <class T>
struct CLIInstanceCommand {
    const char* name;
    const char* help;
    std::string (T::*method)(const std::vector<std::string>& argv);
};

/// The commands that `objRef`'s class declares, bound to it and owned by it.
template <class T>
void RegisterObjectCLICommands(T* objRef) {
    for (const CLIInstanceCommand<T>& command : T::cliCommands) {
        const auto method = command.method;
        CLI::RegisterCommand(
            command.name, [objRef, method](const std::vector<std::string>& argv) { return (objRef->*method)(argv); },
            command.help, objRef);
    }
}
inline void UnregisterObjectCLICommands(const void* objRef) { CLI::UnregisterObjectCommands(objRef); }

/// A property seen by the console: its name, its type's name, and how to read and write it. Either may be missing.
template <class T>
struct CLIPropertyAccess {
    std::string name;
    std::string typeName;
    std::function<T()> get;
    std::function<void(T)> set;
};

/// The generated bodies of property commands.
namespace CLIAutoCommands {

std::string TextForm(const std::string& value);
std::string TextForm(bool value);
template <int N>
std::string TextForm(const glm::vec<N, float>& value) {
    std::vector<std::string> parts;
    for (int i = 0; i < N; ++i) parts.push_back(fmt::format("{}", value[i]));
    return "(" + fmt::format("{}", fmt::join(parts, ", ")) + ")";
}
template <class T>
std::string TextForm(const T& value) {
    return fmt::format("{}", value);
}

template <class T>
CLI::CommandDelegate DefaultGetterCommand(CLIPropertyAccess<T> property) {
    return [property](const std::vector<std::string>&) {
        return fmt::format("{0} -> {1}", property.name, TextForm(property.get()));
    };
}

template <class T>
CLI::CommandDelegate StringGetterCommand(CLIPropertyAccess<T> property,
                                         std::function<std::string(std::string)> outputPostProcess) {
    return [property, outputPostProcess](const std::vector<std::string>& argv) {
        std::string reply = DefaultGetterCommand(property)(argv);
        return outputPostProcess ? outputPostProcess(std::move(reply)) : reply;
    };
}

inline CLI::CommandDelegate BoolSetterCommand(CLIPropertyAccess<bool> property) {
    return [property](const std::vector<std::string>& argv) {
        ArgumentParser parser;
        parser.ParseArgs(argv);
        bool value = false;
        if (!parser.TryGetValAt<bool>(1, value)) value = !property.get();
        property.set(value);
        return fmt::format("Toggled '{0}' to {1}", property.name, TextForm(value));
    };
}

template <class T>
CLI::CommandDelegate SetterCommand(CLIPropertyAccess<T> property) {
    return [property](const std::vector<std::string>& argv) {
        ArgumentParser parser;
        parser.ParseArgs(argv);
        T value{};
        if (!parser.TryGetValAt<T>(1, value)) return fmt::format("Argument at pos 1 is not a {0}.", property.typeName);
        property.set(value);
        return fmt::format("Set value of '{0}' to '{1}'", property.name, TextForm(value));
    };
}

inline CLI::CommandDelegate StringSetterCommand(CLIPropertyAccess<std::string> property) {
    return SetterCommand(std::move(property));
}
inline CLI::CommandDelegate IntSetterCommand(CLIPropertyAccess<int> property) {
    return SetterCommand(std::move(property));
}
inline CLI::CommandDelegate LongSetterCommand(CLIPropertyAccess<long long> property) {
    return SetterCommand(std::move(property));
}
inline CLI::CommandDelegate FloatSetterCommand(CLIPropertyAccess<float> property) {
    return SetterCommand(std::move(property));
}
inline CLI::CommandDelegate DoubleSetterCommand(CLIPropertyAccess<double> property) {
    return SetterCommand(std::move(property));
}

}  // namespace CLIAutoCommands

/// Older markers that no longer do anything: their successors are `CLISetPropertyAttribute`,
/// `CLIPropertyAttribute` and `CLIGetPropertyAttribute`.
struct [[deprecated("use CLISetPropertyAttribute")]] BoolPropertyCommandLineAttribute{
    BoolPropertyCommandLineAttribute(std::string_view /*invocation*/, std::string_view /*help*/){}};
struct [[deprecated("use CLIPropertyAttribute")]] ConsolePropertyAttribute{
    ConsolePropertyAttribute(std::string_view, std::string_view /*prefix*/, std::string_view){}};
struct [[deprecated("use CLIGetPropertyAttribute")]] PrintPropertyAttribute{
    PrintPropertyAttribute(std::string_view, std::string_view /*prefix*/, std::string_view){}};

/// Declares the getter and setter commands of a static property. An empty invocation leaves that side out.
class CLIPropertyAttribute {
public:
    template <class T>
    CLIPropertyAttribute(std::string getInvocation, std::string setInvocation, std::string getterHelp,
                         std::string setterHelp, CLIPropertyAccess<T> property);
    virtual ~CLIPropertyAttribute() = default;

    virtual bool HasGetter() const { return true; }
    virtual bool HasSetter() const { return true; }

    const std::string& GetInvocation() const { return getInvocation; }
    const std::string& SetInvocation() const { return setInvocation; }
    const std::string& GetterHelp() const { return getterHelp; }
    const std::string& SetterHelp() const { return setterHelp; }

    static const std::vector<const CLIPropertyAttribute*>& Declared();
    /// Both commands, or the errors that refuse them.
    void Register(const void* objRef) const;

protected:
    struct Bodies {
        std::string name;
        std::string typeName;
        bool readable = false;
        bool writable = false;
        CLI::CommandDelegate getter;
        CLI::CommandDelegate setter;  ///< empty for a type that no setter serves
    };

private:
    template <class T>
    static Bodies MakeBodies(CLIPropertyAccess<T> property);
    void Declare();

    std::string getInvocation, setInvocation, getterHelp, setterHelp;
    Bodies bodies;
};

class CLIGetPropertyAttribute : public CLIPropertyAttribute {
public:
    template <class T>
    CLIGetPropertyAttribute(std::string invocation, std::string getterHelp, CLIPropertyAccess<T> property)
        : CLIPropertyAttribute(std::move(invocation), "", std::move(getterHelp), "", std::move(property)) {}
    bool HasSetter() const override { return false; }
};

class CLISetPropertyAttribute : public CLIPropertyAttribute {
public:
    template <class T>
    CLISetPropertyAttribute(std::string invocation, std::string setterHelp, CLIPropertyAccess<T> property)
        : CLIPropertyAttribute("", std::move(invocation), "", std::move(setterHelp), std::move(property)) {}
    bool HasGetter() const override { return false; }
};

/// Builds and registers one property command; the errors are those of the declarations above.
void CreateGetCommand(const std::string& name, bool readable, const CLI::CommandDelegate& body,
                      const std::string& invocation, const void* objRef, std::string help);
void CreateSetCommand(const std::string& name, const std::string& typeName, bool writable,
                      const CLI::CommandDelegate& body, const std::string& invocation, const void* objRef,
                      std::string help);

template <class T>
CLIPropertyAttribute::Bodies CLIPropertyAttribute::MakeBodies(CLIPropertyAccess<T> property) {
    Bodies made{property.name, property.typeName, bool(property.get), bool(property.set), {}, {}};
    if (property.get) made.getter = CLIAutoCommands::DefaultGetterCommand(property);
    if (!property.set) return made;
    if constexpr (std::is_same_v<T, bool>)
        made.setter = CLIAutoCommands::BoolSetterCommand(property);
    else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, int> || std::is_same_v<T, long long> ||
                       std::is_same_v<T, double> || std::is_same_v<T, float>)
        made.setter = CLIAutoCommands::SetterCommand(property);
    return made;
}

template <class T>
CLIPropertyAttribute::CLIPropertyAttribute(std::string getInvocation, std::string setInvocation, std::string getterHelp,
                                           std::string setterHelp, CLIPropertyAccess<T> property)
    : getInvocation(std::move(getInvocation)),
      setInvocation(std::move(setInvocation)),
      getterHelp(std::move(getterHelp)),
      setterHelp(std::move(setterHelp)),
      bodies(MakeBodies(std::move(property))) {
    Declare();
}

}  // namespace Quarvel::Vantle::Debugger
