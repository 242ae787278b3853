#pragma once

#include <string_view>

/// Opens addresses outside the app, through the `Browser`, which ignores schemes that it does not allow.
namespace harvelle::Link {

void OpenURL(std::string_view url);
/// This app's page in the store.
void OpenStorePage();

}  // namespace harvelle::Link
