#pragma once

#include "zok/view/ui/modules/HomeModule.h"

/// The home modules that consist of the one picture named by their `texture`.
namespace zok {

class ImgModule : public HomeModule {
public:
    using HomeModule::HomeModule;

protected:
    void build() override { show(picture(data().text("texture"))); }
    void show(const std::shared_ptr<DisplayObject>& content);
};

/// The picture as a button that opens its `url` in the app.
class HelpMainModule : public ImgModule {
public:
    using ImgModule::ImgModule;

protected:
    void build() override;
    virtual void onTap() { openPage(data().get("url")); }
};

/// The picture as a button to the organisation's page: in the network's app, or else its `url` in the
/// browser.
class FacebookModule final : public HelpMainModule {
public:
    using HelpMainModule::HelpMainModule;

protected:
    void onTap() override;
};

} // namespace zok
