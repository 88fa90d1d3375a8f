/*
 * Checks parseSkeletonData on the doll rig from DollRig.h: the values it reads, the effect of the
 * load scale, and its refusal of broken or unsupported input. Curve evaluation is tested on its
 * own, without a rig. Most refusals start from the valid doll JSON and change or cut one thing, so
 * the error can be tied to that change. A refusal means a null result and an error text that
 * starts with the file name passed in.
 */
#include "engine/skeleton/SkeletonData.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/skeleton/DollRig.h"

using velmora::skeleton::parseSkeletonData;
using velmora::skeleton::Timeline;

TEST(SkeletonData, ReadsBonesSlotsSkinAndAnimationsInFileOrder) {
    auto data = doll::data();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->bones.size(), 3u);
    // A parent is an index into bones: the arm hangs on the torso, which is entry 1 after the
    // root.
    EXPECT_EQ(data->bones[2].parent, 1);
    EXPECT_FLOAT_EQ(data->bones[2].scaleX, 2);
    ASSERT_EQ(data->slots.size(), 2u);
    EXPECT_EQ(data->slots[1].attachments.size(), 2u);
    EXPECT_EQ(data->slots[1].setupAttachment, data->slots[1].findAttachment("hand"));
    // The slot's colour is "ffffff80", and its last pair, hex 80, is 128.
    EXPECT_FLOAT_EQ(data->slots[1].color.a, 128 / 255.f);
    ASSERT_EQ(data->animations.size(), 2u);
    EXPECT_EQ(data->animations[0].name, "Wave");
    EXPECT_EQ(data->animations[1].name, "Blink");
    // An animation lasts until its latest key of any timeline.
    EXPECT_FLOAT_EQ(data->findAnimation("Wave")->duration, 1);
    // Both of Blink's timelines end at 2. Wave's end at 1 (rotate), 0.5 (translate) and 0.75
    // (attachment), so the rotate keys decide its duration.
    EXPECT_FLOAT_EQ(data->findAnimation("Blink")->duration, 2);
    EXPECT_EQ(data->findAnimation("blink"), nullptr);
}

// At scale 0.5 the torso's x goes from 10 to 5, the arm's length from 30 to 15 and the hand's
// width from 20 to 10. Translate keys are lengths too, so 4 becomes 2, while scale keys are plain
// factors and stay at 2.
TEST(SkeletonData, LoadScaleStretchesLengthsButNotTurnsOrScales) {
    auto data = doll::data(0.5f);
    ASSERT_NE(data, nullptr);
    EXPECT_FLOAT_EQ(data->bones[1].x, 5);
    EXPECT_FLOAT_EQ(data->bones[2].length, 15);
    EXPECT_FLOAT_EQ(data->bones[1].rotation, 90);
    EXPECT_FLOAT_EQ(data->slots[1].attachments[0].width, 10);
    for (const Timeline& t : data->findAnimation("Wave")->timelines) {
        if (t.kind == Timeline::kTranslate) {
            EXPECT_FLOAT_EQ(t.keys[1].value[0], 2);
        }
    }
    for (const Timeline& t : data->findAnimation("Blink")->timelines) {
        if (t.kind == Timeline::kScale) {
            EXPECT_FLOAT_EQ(t.keys[1].value[0], 2);
        }
    }
}

TEST(SkeletonData, CurvesRunLinearSteppedAndBezier) {
    using velmora::skeleton::Curve;
    // The four numbers are the two control points, x before y, of a curve from (0, 0) to (1, 1).
    Curve linear, stepped{Curve::kStepped}, ease{Curve::kBezier, 0.25f, 0, 0.75f, 1};
    Curve straight{Curve::kBezier, 1 / 3.f, 1 / 3.f, 2 / 3.f, 2 / 3.f};
    EXPECT_FLOAT_EQ(linear.at(0.3f), 0.3f);
    // A stepped curve stays at the earlier key right up to the next one.
    EXPECT_FLOAT_EQ(stepped.at(0.99f), 0);
    // Control points on the diagonal make the bezier a straight line.
    for (float t : {0.1f, 0.5f, 0.8f}) EXPECT_NEAR(straight.at(t), t, 1e-5f);
    // A symmetric ease passes the middle at the middle, lags early and leads late.
    EXPECT_NEAR(ease.at(0.5f), 0.5f, 1e-5f);
    // The value here is about 0.13, and by symmetry about 0.87 at 0.8.
    EXPECT_LT(ease.at(0.2f), 0.2f);
    EXPECT_GT(ease.at(0.8f), 0.8f);
    // This point shows that at() solves x(s) = t before taking y. Using t itself as s would give
    // about 0.547 instead of 0.3125, a mistake the straight curve and the middle of the symmetric
    // one could not reveal.
    Curve lopsided{Curve::kBezier, 0.5f, 0, 1, 0.5f};
    // x(s) = 1.5 s (1-s)^2 + 3 s^2 (1-s) + s^3, y(s) = 1.5 s^2 (1-s) + s^3; at s = 0.5: x = 0.6875, y = 0.3125.
    EXPECT_NEAR(lopsided.at(0.6875f), 0.3125f, 1e-5f);
}

TEST(SkeletonData, RefusesWhatItDoesNotSupportNamingFileAndFeature) {
    using Json = nlohmann::ordered_json;
    // The ordered JSON type keeps members in file order through the dump. Unsupported features are
    // refused even when empty, as with "ik": []. The parent "arm" does exist, but it comes after
    // the torso in the file, and a parent must come before its child.
    const Json base = Json::parse(doll::kSkeleton);
    struct Case {
        const char* pointer;  // where the change goes
        Json value;
        const char* fault;
    } cases[] = {
        {"/ik", Json::array(), "\"ik\""},
        {"/events", Json::object(), "\"events\""},
        {"/path", Json::array(), "\"path\""},
        {"/skins/0/attachments/body/body/type", "mesh", "attachment type \"mesh\""},
        {"/skins/0/attachments/body/body/type", "clipping", "attachment type \"clipping\""},
        {"/skins/1", Json{{"name", "winter"}, {"attachments", Json::object()}}, "skins other than \"default\""},
        {"/skins/0/bones", Json::array({"arm"}), "\"bones\" in skin"},
        {"/bones/2/shearX", 10, "shear"},
        {"/bones/2/transform", "noScale", "transform mode"},
        {"/slots/1/dark", "000000", "two-colour"},
        {"/slots/1/blend", "additive", "blend mode"},
        {"/animations/Wave/deform", Json::object(), "\"deform\""},
        {"/animations/Wave/drawOrder", Json::array(), "\"drawOrder\""},
        {"/animations/Wave/events", Json::array(), "\"events\""},
        {"/animations/Wave/bones/arm/shear", Json::array(), "\"shear\""},
        {"/animations/Blink/slots/hand/twoColor", Json::array(), "\"twoColor\""},
        {"/animations/Wave/bones/arm/rotate/0/curve", Json::array({0.1, 0, 0.9, 1}), "curve"},
        {"/skins/0/attachments/hand/hand/path", "glove", "region \"glove\""},
        {"/slots/0/attachment", "cape", "\"cape\""},
        {"/bones/1/parent", "arm", "parent \"arm\""},
        {"/animations/Wave/bones/leg", Json::object(), "bone \"leg\""},
        {"/animations/Wave/bones/arm/rotate/1/time", -1, "time order"},
        {"/bones/1/x", "ten", "not a number"},
        {"/slots/1/color", "reddish", "RRGGBBAA"},
        {"/skins/0/attachments/hand/hand/width", nullptr, "not a number"},
    };
    for (const Case& c : cases) {
        Json changed = base;
        // Indexing by pointer creates what is absent, so a case can add a member such as "/ik" or
        // append "/skins/1" to a list of one, as well as overwrite a value.
        changed[Json::json_pointer(c.pointer)] = c.value;
        std::string error;
        EXPECT_EQ(parseSkeletonData(changed.dump(), "girl.json", doll::atlas(), 1, error), nullptr) << c.pointer;
        EXPECT_EQ(error.rfind("girl.json", 0), 0u) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.pointer << ": " << error;
    }
}

TEST(SkeletonData, RefusesCutOrDamagedJsonNamingTheFile) {
    const std::string whole = doll::kSkeleton;
    // Nested a hundred thousand deep where a bone's transform mode should be.
    std::string deep = whole;
    // A replace of length 0 only inserts. The brackets balance, so the text is still well-formed
    // JSON, and the parser must return an error for it rather than run out of stack.
    deep.replace(deep.find("\"rotation\": -90"), 0,
                 "\"transform\": " + std::string(100000, '[') + std::string(100000, ']') + ", ");
    // The binary sample passes its length because its first byte is zero, which would otherwise
    // end the string at once. The last two are valid JSON of the wrong shape: a list at the top,
    // and a number for the bones.
    for (const std::string& text :
         {deep, whole.substr(0, whole.size() / 2), whole.substr(0, 1), std::string(), std::string("\x00\xff\xfe", 3),
          std::string("[1, 2]"), std::string("{\"bones\": 5}")}) {
        std::string error;
        EXPECT_EQ(parseSkeletonData(text, "girl.json", doll::atlas(), 1, error), nullptr);
        EXPECT_EQ(error.rfind("girl.json", 0), 0u) << error;
    }
}

TEST(SkeletonData, EveryCutOfAFileIsRefusedByName) {
    const std::string whole = doll::kSkeleton;
    auto atlas = doll::atlas();
    // Unlike an atlas, no shorter piece is complete: the text is one JSON object whose closing
    // brace is its very last character, so each cut must fail.
    for (size_t length = 0; length < whole.size(); ++length) {
        std::string error;
        EXPECT_EQ(parseSkeletonData(whole.substr(0, length), "girl.json", atlas, 1, error), nullptr) << length;
        EXPECT_EQ(error.rfind("girl.json: ", 0), 0u) << length << ": " << error;
    }
}
