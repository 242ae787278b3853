#pragma once

#include "foundation/json/json_value.h"
#include "service/database.h"
#include "service/request.h"

/// The operations on an account's one cloud save. Each returns its result or throws a `Refusal`.
namespace harvelle::Cloud {

/// Stores the data under the next id, when the device knows the current save or overrides it.
JsonValue Save(Database& database, const Request& request);
/// Says whether a request was stored, and keeps one that was not from being stored later.
JsonValue Check(Database& database, const Request& request);
JsonValue Load(Database& database, const Request& request);

}  // namespace harvelle::Cloud
