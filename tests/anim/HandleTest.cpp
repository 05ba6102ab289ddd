/*
 * Checks that a handle yields its object while that object lives and null afterwards, and that
 * copies of a handle expire together with it. The last test covers copying the object itself,
 * which must not tie the lifetimes of the two objects together.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Handle.h"
#include "engine/anim/Lifetime.h"

using engine::anim::Handle;
using engine::anim::Lifetime;

namespace {

struct Thing : Lifetime {
    int value = 0;
};

}  // namespace

TEST(Handle, GivesTheObjectUntilItIsDestroyedAndEveryCopyExpiresWithIt) {
    auto thing = std::make_unique<Thing>();
    Handle<Thing> handle(thing.get());
    Handle<Thing> copy = handle;
    Handle<Thing> assigned;
    assigned = copy;
    for (const Handle<Thing>* h : {&handle, &copy, &assigned}) {
        ASSERT_TRUE(*h);
        EXPECT_EQ(h->get(), thing.get());
    }
    handle->value = 7;
    EXPECT_EQ(thing->value, 7);

    thing.reset();
    for (const Handle<Thing>* h : {&handle, &copy, &assigned}) {
        EXPECT_FALSE(*h);
        EXPECT_EQ(h->get(), nullptr);
    }
}

TEST(Handle, EmptyHandlesGiveNothing) {
    EXPECT_EQ(Handle<Thing>().get(), nullptr);
    EXPECT_FALSE(Handle<Thing>(nullptr));
}

// A copied or assigned object is another object: handles to each follow only their own.
TEST(Handle, ACopiedObjectLivesOnItsOwn) {
    auto original = std::make_unique<Thing>();
    Thing copy(*original);
    Thing assigned;
    Handle<Thing> toAssigned(&assigned);
    // toAssigned was taken before this assignment, so assigning must leave the lifetime of the
    // target as it was. Otherwise the handle would expire here, or later along with original.
    assigned = *original;
    Handle<Thing> toOriginal(original.get()), toCopy(&copy);
    original.reset();
    EXPECT_FALSE(toOriginal);
    EXPECT_EQ(toCopy.get(), &copy);
    EXPECT_EQ(toAssigned.get(), &assigned);
}
