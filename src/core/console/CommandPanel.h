#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quarvel::Vantle::Debugger {

/// The process-wide tree of named buttons, each of which runs a command text; paths are "/"-separated with the
/// button's label last.
class CommandPanel {
public:
    class Group {
    public:
        Group(std::string name, Group* parent) : name(std::move(name)), parent(parent) {}

        const std::string name;
        Group* Parent() const { return parent; }
        const std::vector<std::unique_ptr<Group>>& Children() const { return children; }
        /// Label and command text, in the order they were added.
        const std::vector<std::pair<std::string, std::string>>& Commands() const { return commands; }
        /// "/root" and the names below it.
        std::string path() const;

        Group* GetChild(std::string_view childName) const;
        Group& AddChild(std::unique_ptr<Group> group);

    private:
        friend class CommandPanel;

        Group* parent;
        std::vector<std::unique_ptr<Group>> children;
        std::vector<std::pair<std::string, std::string>> commands;
    };

    /// Registers every declared button; the debugger root calls it once.
    static void Init();
    static void RegisterCommandButtonAttributes();
    static void RegisterButton(std::string_view path, std::string_view command);
    static void UnregisterButton(std::string_view path);
    static Group& GetRoot();
    /// The group at a path as `Group::path` gives it, or none.
    static Group* FindGroup(std::string_view groupPath);
};

/// Declares a button: a constant of this class at namespace scope registers it when the debugger starts.
class CommandButtonAttribute {
public:
    CommandButtonAttribute(std::string path, std::string arguments);

    const std::string& Path() const { return path; }
    const std::string& Arguments() const { return arguments; }
    static const std::vector<const CommandButtonAttribute*>& Declared();

private:
    std::string path;
    std::string arguments;
};

}  // namespace Quarvel::Vantle::Debugger
