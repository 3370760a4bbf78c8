/*
 * Copies the channel set on the component, and its name from a table, into static members that can
 * be read without the object.
 */
#include "overlay/vorn_settings.h"

#include <array>

namespace lanternfall {
namespace {

constexpr std::array kChannelNames{
    "default", "estore",  "wostore",   "mm",          "wanpu",        "gfanmarket",   "gfanforum",
    "hiapk",   "goapk",   "appchina",  "meizumarket", "meizuforum",   "zhihuiyun",    "vornweb",
    "vornapp", "shuaji",  "eoemarket", "gfanrom",     "gfanpartnera", "gfanpartnerb", "tgbus",
    "appoole", "crossmo", "coolmart",  "htc",         "nduoa",        "motorola"};
// Names are looked up by enum value, so both lists must keep the same order. This catches only a
// differing count: motorola is 26, hence 27 names.
static_assert(kChannelNames.size() == static_cast<int>(VornSettings::Appstore::motorola) + 1);

}  // namespace

void VornSettings::OnCreate() {
    appstore = mAppstore;
    appstoreName = kChannelNames[static_cast<int>(mAppstore)];
}

}  // namespace lanternfall
