/*
 * Shows one exported video as a card with its title, thumbnail and either a watch button or its
 * progress. Show can be called again with newer data: it refreshes the texts and the bar each
 * time, but loads the thumbnail only when its address differs from mThumbUrl. That field and
 * mFailedThumbUrl also decide whether a late answer still counts and what the card displays while
 * it waits.
 */
#include "online/export/exported_video_entry.h"

#include <fmt/core.h>

#include <cmath>

#include "foundation/link.h"
#include "foundation/ui/widgets.h"
#include "online/web/web_tasks.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"

namespace harvelle {

using namespace theme;
using namespace ui;

Template ExportedVideoTemplate(bool landscape) {
    return {landscape ? "ExportedVideoHorizontal" : "ExportedVideoVertical", [landscape](Node& root) {
                const Element card = MakeCard(root);
                const Element still = AddStill(card, "Screenshot").Solid().With<Button>();
                AddSpinner(still, "Loading");
                AddIcon(still, "NoThumbnail", "Film", 96, LAVENDER).Hidden();
                const Element title = AddCardTitle(card, "Title");
                const Element watch = AddButton(card, "PreviewButton", "Watch video", Tone::Watch, "Play");
                const Element progress = AddProgressBar(card, "RenderProgress");
                AddParagraph(progress, "Status", "", BODY.Sized(34), TextAlign::Left).Top(48, {0, -64, 100, 0});
                AddLabel(progress, "Percent", "", LABEL.In(PINE), TextAlign::Right).At(TOP_RIGHT, {0, -64}, {100, 48});

                // In landscape the still lies across the top and the rest begins near the left
                // edge; in portrait the still takes the left side, so the rest begins beyond it.
                const float left = landscape ? 32 : 488;
                if (landscape) {
                    card.Size(588, 570);
                    still.Top(308, 20);
                } else {
                    card.Height(283);
                    still.Left(432, 20);
                }
                title.Top(64, {left, landscape ? 352.f : 36.f, 32, 0});
                // The button and the bar share the foot of the card, as Show displays only one of
                // them at a time.
                watch.Bottom(BUTTON_HEIGHT, {left, 0, 32, 32});
                progress.Bottom(24, {left, 0, 32, 48});
            }};
}

ExportedVideoEntry::ExportedVideoEntry(Node& list, bool landscape) : Wrapper(ExportedVideoTemplate(landscape), list) {
    for (const char* path : {"Screenshot", "PreviewButton"}) {
        // The address is read at the click, so it is the one from the latest Show.
        GetNode().Require<Button>(path).Clicked.Add(*this, [this] { Link::OpenURL(mVideoUrl); });
    }
}

void ExportedVideoEntry::Show(const UserData::RenderVideo& video) {
    using State = UserData::RenderVideo::State;
    const bool rendering = video.mState == State::Rendering;
    // Any progress other than exactly 0 counts as started: 0.4 reads as exporting although the bar
    // is still at 0.
    const char* status = video.mProgress != 0 ? "Exporting..." : "Waiting in the queue";

    const Element card = GetNode();
    card["Title"].Text(video.mName);
    card["PreviewButton"].Shown(video.mState == State::Rendered);
    // The bar stays visible for a failed export too, because the status text is its child. Any
    // state other than Rendered and Rendering is shown as failed.
    auto& bar = card["RenderProgress"].Shown(video.mState != State::Rendered).Get<ProgressBar>();
    // Rounding down keeps 99.7 from showing as 100 before the video is ready.
    bar.SetPercent(rendering ? std::floor(video.mProgress) : 0);
    card["RenderProgress/Percent"].Text(rendering ? fmt::format("{}%", bar.Percent()) : "");
    card["RenderProgress/Status"].Text(rendering ? status : "<color=#ee0000>Export failed</color>");

    mVideoUrl = video.mVideoUrl;
    // An unset mThumbUrl differs from any text, even an empty one, so the first Show loads, and so
    // does the next one after a failure.
    if (mThumbUrl != static_cast<const std::string&>(video.mThumbUrl)) LoadThumbnail(video.mThumbUrl);
}

void ExportedVideoEntry::LoadThumbnail(const std::string& url) {
    // There are three looks: a picture, a failure icon, or, with neither, the spinner. A null
    // texture also takes away the previous picture.
    const auto show = [this](std::shared_ptr<Texture> texture, bool failed) {
        GetNode().Require("Screenshot/Loading").SetActive(!texture && !failed);
        GetNode().Require("Screenshot/NoThumbnail").SetActive(failed);
        GetNode().Require<TextureImage>("Screenshot").SetTexture(std::move(texture));
    };
    const auto onLoaded = [this, show, url](std::shared_ptr<Texture> texture) {
        // If the address changed from A to B while A was loading, the answer for A is dropped
        // here.
        if (mThumbUrl != url) return;
        mFailedThumbUrl.clear();
        show(std::move(texture), false);
    };
    const auto onError = [this, show, url](int, const std::string&) {
        if (mThumbUrl != url) return;
        // Forgetting the address makes the next Show try again, while the copy kept below lets
        // that attempt be recognised as a repeat.
        mThumbUrl.reset();
        mFailedThumbUrl = url;
        show(nullptr, true);
    };
    // This is set before the task is added because both callbacks compare their address with it.
    mThumbUrl = url;
    // While it is tried again the card keeps saying that there is no picture, rather than blink every few seconds.
    show(nullptr, url == mFailedThumbUrl);
    VideoRenderApi::GetInstance().AddTask(*this,
                                          VideoRenderApi::WebTextureLoaderTask::Create(url, 0, onLoaded, onError));
}

}  // namespace harvelle
