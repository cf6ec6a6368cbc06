#pragma once

#include "save/ListSaveData.h"

/// A gift that waits until the player uses it.
struct InboxRowData {
    enum class Type { Life, InfiniteLives };

    /// The type is saved as its number.
    void ReadJson(const Json& json, Reader& reader);
    Json ToJson() const;

    Type type = Type::Life;
    /// The hours of unlimited lives.
    std::string data = {};
};

/// Keeps the lives that the player has been given; the inbox is closed for now, so they only pile up.
class InboxManager : public SingletonBehaviour<InboxManager> {
public:
    static constexpr char InboxDataKey[] = "inboxData";

    static bool CanShowInbox() { return false; }

    ListSaveData<InboxRowData>& InboxData() { return *inboxData; }
    /// Reads the rows from the save.
    void Load() { inboxData.emplace(InboxDataKey); }
    void RegisterCheckShowInbox();

private:
    void OnSingletonAwake() override { Load(); }
    void CheckShowInbox();

    std::optional<ListSaveData<InboxRowData>> inboxData;
};
