#pragma once

#include "platform/system/folder_lock.h"
#include "service/accounts.h"
#include "service/exports.h"

namespace harvelle {

/// The whole service but for its transport: it turns request bodies into answers. Safe on any thread.
/// docs/service.md describes the operations.
class RenderService {
public:
    static constexpr size_t MAX_BODY = size_t{32} << 20;

    /// Takes the data folder for itself and takes up the renders that wait. It reads the music catalogue from the
    /// `Resources`. Throws `std::runtime_error`, with a message fit to show, when it cannot start.
    explicit RenderService(ServiceSettings settings);

    /// The JSON envelope for the operation at `path`, which has no leading slash; nothing when there is none.
    std::optional<std::string> Post(std::string_view path, std::string_view contentType, std::string_view body);
    /// The envelope for a body that was not read because it is larger than `MAX_BODY`.
    static std::string RefuseTooLarge();

    std::optional<Download> Get(std::string_view path) { return mExports.Find(path); }

    /// The first step of shutting down. What was being rendered waits for the next start.
    void StopRenders() { mExports.StopRenders(); }

private:
    std::optional<JsonValue> Run(std::string_view path, const Request& request);
    JsonValue AppVersion(const Request& request) const;
    JsonValue DeleteAccount(const Request& request);

    ServiceSettings mSettings;
    FolderLock mLock;
    Database mDatabase;
    Accounts mAccounts;
    Exports mExports;
};

}  // namespace harvelle
