/*
 * Looks texts up in one active files manager and passes its events on. The manager and its
 * Forwarder are kept together in WorldState, and FilesManager makes a plain manager on first use.
 * The Forwarder raises the revision before it repeats an event, so a listener that compares
 * revisions already sees the new one. The loading functions all come down to a FileFactory, which
 * is not run when the id is registered already.
 */
#include "localisation/Localization.h"

#include <future>

#include "engine/base/WorldState.h"

namespace Quarvel::Localization {
namespace {

/// Passes a manager's events on to the facade's for as long as it lives.
class Forwarder : public Tracked {
public:
    explicit Forwarder(Data::QuarvLocFilesManager& manager) {
        manager.EntriesChanged.Subscribe(this, &Forwarder::OnEntriesChanged);
        manager.LocaleChanged.Subscribe(this, &Forwarder::OnLocaleChangedEvent);
        manager.FileRegistered.Subscribe(this, &Forwarder::OnFileRegistered);
        manager.FileUnregistered.Subscribe(this, &Forwarder::OnRevovedManagedFile);
    }

private:
    void OnEntriesChanged(const Data::KeySet& keys) {
        Localization::NoteTextsChanged();
        Localization::EntriesChanged.Raise(keys);
    }
    void OnLocaleChangedEvent(CultureDefinition culture) {
        Localization::NoteTextsChanged();
        Localization::LocaleChanged.Raise(culture);
    }
    void OnFileRegistered(const std::string& id) {
        Localization::NoteTextsChanged();
        Localization::FileRegistered.Raise(id);
    }
    void OnRevovedManagedFile(const std::string& id) {
        Localization::NoteTextsChanged();
        Localization::FileUnregistered.Raise(id);
    }
};

struct ActiveManager {
    std::shared_ptr<Data::QuarvLocFilesManager> manager;
    // Declared after the manager and so destroyed first, while the manager that it subscribed to
    // is still held.
    std::optional<Forwarder> forwarder;
};

Localization::FileFactory FromPath(const std::filesystem::path& path) {
    // The factory owns a copy of the path, because LoadAsync runs it on another thread, possibly
    // after the caller has returned.
    return [path] { return Data::QuarvLocFileUtils::ReadFrom(path); };
}

Localization::FileFactory FromBytes(std::string bytes) {
    return [bytes = std::move(bytes)] { return Data::QuarvLocFileUtils::ReadFromBytes(bytes); };
}

}  // namespace

std::string Localization::GetString(std::string_view key) {
    return key.empty() ? "" : FilesManager().GetString(std::string(key));
}

bool Localization::TryGetString(std::string_view key, std::string& result) {
    std::string text = GetString(key);
    // A text identical to its key counts as not found, and so does the empty key. The comparison
    // comes before result is overwritten, so key may be a view into result.
    const bool isFound = text != key;
    result = std::move(text);
    return isFound;
}

Data::QuarvLocFilesManager& Localization::FilesManager() {
    const ActiveManager& active = WorldState<ActiveManager>();
    if (!active.manager) SetFilesManager(std::make_shared<Data::QuarvLocFilesManager>());
    return *active.manager;
}

void Localization::SetFilesManager(std::shared_ptr<Data::QuarvLocFilesManager> manager) {
    ActiveManager& active = WorldState<ActiveManager>();
    if (manager == active.manager) return;
    NoteTextsChanged();
    // The old forwarder goes before the assignment below can release its manager. Null is
    // accepted: the next call to FilesManager then makes a plain manager.
    active.forwarder.reset();
    if (manager) active.forwarder.emplace(*manager);
    active.manager = std::move(manager);
}

void Localization::Load(const std::filesystem::path& path, const std::string& id) { Load(FromPath(path), id); }

void Localization::Load(const FileFactory& factory, const std::string& id) {
    if (!FilesManager().IsRegistered(id)) FilesManager().Register(factory(), id);
}

void Localization::LoadBytes(std::string bytes, const std::string& id) { Load(FromBytes(std::move(bytes)), id); }

TaskEnumerator Localization::LoadAsync(const std::filesystem::path& path, std::string id) {
    return LoadAsync(FromPath(path), std::move(id));
}

TaskEnumerator Localization::LoadAsync(FileFactory factory, std::string id) {
    if (FilesManager().IsRegistered(id)) co_return TaskEnumeratorStatus::Success;
    // Only the factory runs on the worker; Register runs in the task, which polls without
    // blocking. Destroying the task early still waits for the read, since a future from std::async
    // blocks in its destructor.
    std::future<Data::FilePtr> file = std::async(std::launch::async, std::move(factory));
    while (file.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_yield TaskEnumeratorStatus::Active;
    try {
        // get() throws again what the factory threw on the worker, so failures to read and to
        // register end in the same error.
        FilesManager().Register(file.get(), id);
    } catch (const std::exception& failure) {
        co_return TaskEnumeratorStatus::CreateError(failure.what());
    }
    co_return TaskEnumeratorStatus::Success;
}

TaskEnumerator Localization::LoadBytesAsync(std::string bytes, std::string id) {
    return LoadAsync(FromBytes(std::move(bytes)), std::move(id));
}

std::string Localization::OutputAllEntries() {
    const Data::TextMap entries = GetAllEntries();
    return Data::OutputPairs({entries.begin(), entries.end()});
}

}  // namespace Quarvel::Localization
