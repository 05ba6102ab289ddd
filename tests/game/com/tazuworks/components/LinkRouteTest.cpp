/*
 * Checks how LinkRoute::of sorts an address into Browser, View or Nowhere, given the store's host
 * name. The http and https addresses that name a host get a destination, and that host picks the
 * browser or the view.
 */
#include <gtest/gtest.h>

#include "game/com/tazuworks/components/LinkRoute.h"

using game::LinkRoute;

TEST(LinkRoute, StoreHostAndItsSubdomainsGoToTheBrowserByParsedHost) {
    struct Case {
        const char* url;
        LinkRoute::Where where;
    };
    const Case cases[] = {
        {"https://apps.example.com/app/id42", LinkRoute::Browser},
        {"http://APPS.Example.com:8080/app", LinkRoute::Browser},
        {"https://apps.example.com./app", LinkRoute::Browser},
        {"https://eu.apps.example.com/app", LinkRoute::Browser},
        {"https://user@apps.example.com/app", LinkRoute::Browser},
        {"https://apps.example.com.evil.test/app", LinkRoute::View},
        {"https://evilapps.example.com/app", LinkRoute::View},
        {"https://apps.example.com@evil.test/app", LinkRoute::View},
        {"https://www.example.org/apps.example.com/app", LinkRoute::View},
        {"https://www.example.org/?next=https://apps.example.com/app", LinkRoute::View},
        {"https://www.example.org/#apps.example.com", LinkRoute::View},
        {"itms-apps://apps.example.com/app", LinkRoute::Nowhere},
        {"javascript:location='https://apps.example.com/'", LinkRoute::Nowhere},
        {"file:///etc/passwd", LinkRoute::Nowhere},
        {"about:blank", LinkRoute::Nowhere},
        {"https:apps.example.com", LinkRoute::Nowhere},
        {"https:///path", LinkRoute::Nowhere},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LinkRoute::of(c.url, "apps.example.com"), c.where) << c.url;
}

TEST(LinkRoute, NoStoreHostKeepsEveryWebAddressInTheView) {
    EXPECT_EQ(LinkRoute::of("https://apps.example.com/app", ""), LinkRoute::View);
    EXPECT_EQ(LinkRoute::of("ftp://apps.example.com/app", ""), LinkRoute::Nowhere);
}
