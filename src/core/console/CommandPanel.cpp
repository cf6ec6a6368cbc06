/*
 * Keeps a tree of button groups under one static root. Attribute constants enlist themselves as
 * they are constructed, and Init later turns each enlisted one into a button, so it does not pick
 * up one constructed after it has run. Registering creates the groups that a path lacks, while
 * unregistering and FindGroup only look them up.
 */
#include "core/console/CommandPanel.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace Quarvel::Vantle::Debugger {

namespace {

// A static inside a function is built on first use, so attribute constants in any source file can
// enlist, whatever order those files are initialised in.
std::vector<const CommandButtonAttribute*>& DeclaredButtons() {
    static std::vector<const CommandButtonAttribute*> list;
    return list;
}

}  // namespace

std::string CommandPanel::Group::path() const { return (parent ? parent->path() : "") + "/" + name; }

CommandPanel::Group* CommandPanel::Group::GetChild(std::string_view childName) const {
    const auto child = std::ranges::find(children, childName, [](const auto& group) { return group->name; });
    return child == children.end() ? nullptr : child->get();
}

// Does not set the parent: the group must already have been constructed with this one as its
// parent, or path() goes wrong. Children are held by pointer, so the returned reference stays
// valid when the list grows.
CommandPanel::Group& CommandPanel::Group::AddChild(std::unique_ptr<Group> group) {
    return *children.emplace_back(std::move(group));
}

void CommandPanel::Init() { RegisterCommandButtonAttributes(); }

void CommandPanel::RegisterCommandButtonAttributes() {
    for (const CommandButtonAttribute* button : CommandButtonAttribute::Declared())
        RegisterButton(button->Path(), button->Arguments());
}

void CommandPanel::RegisterButton(std::string_view path, std::string_view command) {
    const std::vector<std::string> parts = Strings::Split(path, '/');
    Group* group = &GetRoot();
    // The last part is the label, so the loop stops before it: "Cheats/Gold/Add" finds or makes
    // Cheats and Gold under the root, then puts Add in Gold.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        Group* child = group->GetChild(parts[i]);
        group = child ? child : &group->AddChild(std::make_unique<Group>(parts[i], group));
    }
    const std::string& label = parts.back();
    const auto entry = std::ranges::find(group->commands, label, &std::pair<std::string, std::string>::first);
    if (entry != group->commands.end()) {
        Log::Warning("There is already a alias '{0}' registered. Updating it.", label);
        entry->second = command;
    } else {
        group->commands.emplace_back(label, command);
    }
}

void CommandPanel::UnregisterButton(std::string_view path) {
    const std::vector<std::string> parts = Strings::Split(path, '/');
    const auto refuse = [&] { Log::Warning("There was no alias '{0}' registered, could not unregister.", path); };
    Group* group = &GetRoot();
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        group = group->GetChild(parts[i]);
        if (!group) return refuse();
    }
    const auto entry = std::ranges::find(group->commands, parts.back(), &std::pair<std::string, std::string>::first);
    if (entry == group->commands.end()) return refuse();
    group->commands.erase(entry);
    if (group->commands.empty() && group->parent) {
        std::erase_if(group->parent->children, [group](const auto& child) { return child.get() == group; });
    }
}

CommandPanel::Group& CommandPanel::GetRoot() {
    static Group root("root", nullptr);
    return root;
}

CommandPanel::Group* CommandPanel::FindGroup(std::string_view groupPath) {
    const std::vector<std::string> parts = Strings::SplitSkippingEmpty(groupPath, '/');
    // Unlike the paths given to RegisterButton, these start with the root's name: "/root/Cheats"
    // finds Cheats, "Cheats" alone finds nothing.
    if (parts.empty() || parts[0] != GetRoot().name) return nullptr;
    Group* group = &GetRoot();
    for (std::size_t i = 1; i < parts.size() && group; ++i) group = group->GetChild(parts[i]);
    return group;
}

CommandButtonAttribute::CommandButtonAttribute(std::string path, std::string arguments)
    : path(std::move(path)), arguments(std::move(arguments)) {
    // The list holds this object's address, so the object must outlive the list's use.
    DeclaredButtons().push_back(this);
}

const std::vector<const CommandButtonAttribute*>& CommandButtonAttribute::Declared() { return DeclaredButtons(); }

}  // namespace Quarvel::Vantle::Debugger
