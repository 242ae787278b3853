#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/render/bitmap.h"

namespace harvelle {

struct FormField {
    std::string name;
    std::string value;

    bool operator==(const FormField&) const = default;
};

struct FormFile {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string bytes;

    bool operator==(const FormFile&) const = default;
};

/// Sent URL-encoded, or as multipart when it has a file, which then comes last.
struct Form {
    std::vector<FormField> fields;
    std::optional<FormFile> file;

    bool operator==(const Form&) const = default;
};

/// A request that is ready to be handed to the `HttpClient`.
struct HttpRequest {
    /// What the answer's body is read as.
    enum class Content { Text, Image, Audio };

    static HttpRequest Post(std::string url, Form form) { return {std::move(url), Content::Text, std::move(form)}; }
    static HttpRequest GetText(std::string url) { return {std::move(url), Content::Text}; }
    /// A PNG or a JPEG.
    static HttpRequest GetImage(std::string url) { return {std::move(url), Content::Image}; }
    /// An MP3. Only here may the address also be the path of a file in the app's content folder.
    static HttpRequest GetAudio(std::string url) { return {std::move(url), Content::Audio}; }

    std::string url;
    Content content = Content::Text;
    std::optional<Form> form;  ///< a GET has none
};

/// Either an error, or the body in the form that the request asked for.
struct HttpResponse {
    std::optional<std::string> error;
    std::string text;
    Bitmap image;
    std::shared_ptr<const AudioClip> audio;
};

}  // namespace harvelle
