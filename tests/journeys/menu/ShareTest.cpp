/*
 * Checks the share popup against a fake social service that records posts, tweets and logins. A
 * tap posts at once for a logged-in user; otherwise it asks for a login, and the post follows when
 * the service reports success. The tests set the service's state, tap the icons and compare the
 * recorded lists, so a post that is missing or doubled shows up.
 */
#include "support/app/AppRun.h"
#include "zok/BuildSettings.h"
#include "zok/model/data/ShareData.h"
#include "zok/view/ui/btns/Buttons.h"

namespace zok {
namespace {

using platform::FeedPost;
using platform::SocialOutcome;
using testing::ElementsAre;
using testing::IsEmpty;

class Share : public test::AppTest {
protected:
    void openPopup(std::string_view name = "SharePopup") {
        openOver(name);
        user.settle();
    }

    void logIn() {
        // The state is set before the signal, so a listener that looks at it finds the user logged
        // in.
        social.authenticated = true;
        social.outcome.emit(SocialOutcome::LoggedIn);
    }

    test::FakeSocial& social = platform.social;
};

TEST_F(Share, ALoggedInUserSendsTheRecordOrItsDefaults) {
    social.authenticated = true;
    startAtHome();
    openPopup();
    user.tapImage("faceIco");

    ShareData record;
    record.title = "Ryś";
    record.desc = "Wraca do lasu";
    record.url = "https://rys.example";
    record.image = "/files/rys.jpg";
    // The record changes while the popup is open, so the popup must read it at the tap and not
    // when it opens.
    AppModel::shareData() = std::make_shared<ShareData>(record);
    user.tapImage("faceIco");
    user.tapImage("twitterIco");
    // Without the tweet sheet the second tap is dropped, which leaves one tweet in the list.
    social.tweetSheetAvailable = false;
    user.tapImage("twitterIco");

    // The first post has no record to draw on and takes the defaults. In the second, the image
    // path that starts with a slash is completed with the server's address.
    EXPECT_THAT(social.posts, ElementsAre(FeedPost{.name = "ZOK Rozivevo",
                                                   .link = settings::CAMPAIGN_SITE,
                                                   .picture = "http://zok.test/files/share/fb_logo.jpg"},
                                          FeedPost{"ZOK Rozivevo", "Ryś", std::nullopt, "Wraca do lasu",
                                                   "https://rys.example", "http://zok.test/files/rys.jpg"}));
    EXPECT_THAT(social.tweets, ElementsAre("Wraca do lasu"));
    EXPECT_THAT(social.logins, IsEmpty());
}

TEST_F(Share, ALoginPostsOnceAndOnlyWhileThePopupIsOpen) {
    startAtHome();
    openPopup();
    user.tapImage("faceIco");
    EXPECT_EQ(social.logins.size(), 1U);
    user.tapImage("newsCloseXIcoWhite");
    logIn();
    // Checked before settling: the popup must stop listening as soon as it is closed, not when it
    // has finished leaving.
    EXPECT_THAT(social.posts, IsEmpty());
    user.settle();

    // logIn() has left the user logged in, which would let the next tap post at once.
    social.authenticated = false;
    openPopup();
    user.tapImage("faceIco");
    // Two taps wait for the same login, yet one post may follow.
    user.tapImage("faceIco");
    EXPECT_THAT(social.posts, IsEmpty());
    logIn();
    EXPECT_EQ(social.posts.size(), 1U);
}

TEST_F(Share, WithoutSharingOnTheDeviceTheButtonsDoNothing) {
    social.supported = false;
    // Logged in on purpose, so that the missing support is the only thing that can hold the post
    // back.
    social.authenticated = true;
    startAtHome();
    openPopup();
    user.tapImage("faceIco");
    user.tapImage("twitterIco");
    EXPECT_THAT(social.posts, IsEmpty());
    EXPECT_THAT(social.tweets, IsEmpty());
    EXPECT_EQ(overPage(), "SharePopup");
}

TEST_F(Share, TheSparePopupClosesByItsButton) {
    startAtHome();
    openPopup("OverPopup");
    user.tapImage("newsCloseXIco");
    user.settle();
    EXPECT_EQ(user.findImage("newsCloseXIco"), nullptr);
}

} // namespace
} // namespace zok
