/*
 * Tests the cloud save that the devices of one account share. A save names the id it builds on and
 * succeeds if that is still the current one, which then grows by one; otherwise the device gets a
 * conflict and the current id. A check tells a device that missed an answer whether its request
 * got through. Mostly two sessions of the same account act as two devices, and the last tests add
 * simultaneous saves and a killed process.
 */
#include <fmt/core.h>

#include <future>

#include "service/service_test.h"

namespace harvelle {
namespace {

class CloudTest : public ServiceTest {
protected:
    /// Such as "SAVED 1".
    static std::string Status(const JsonValue& envelope) {
        const JsonValue& result = envelope.At("result");
        return fmt::format("{} {}", result.At("saveStatus").AsString(), result.At("saveid").AsInt());
    }

    /// These two save the request's id as the data.
    std::string Save(const std::string& session, const std::string& request, int saveId) {
        return Status(mService.Save(session, request, saveId, request));
    }

    std::string Check(const std::string& session, const std::string& request, int saveId) {
        // Sends the form of the same save without its data, so a check can ask about a save by its
        // request id.
        const JsonValue envelope = mService.Post(
            CLOUD_CHECK_ACTION, With(RunningService::SaveForm(session, request, saveId, request), "data", {}));
        return Status(envelope) + (envelope.At("result").At("requestFound") == 1 ? " found" : "");
    }

    const std::string mPhone = SessionOf("sam@example.org"), mTablet = SessionOf("sam@example.org");
};

TEST_F(CloudTest, ASaveNeedsTheCurrentIdOrAnOverride) {
    EXPECT_EQ(ErrorOf(Load(mPhone)), CloudNoData);
    // Nothing is stored yet, so the current id is 0 and a save that builds on 3 conflicts.
    EXPECT_EQ(Save(mPhone, "a", 3), "CONFLICT 0");
    EXPECT_EQ(Save(mPhone, "b", 0), "SAVED 1");
    // Repeating a request returns its first answer and does not save again, or the id would now be
    // 2.
    EXPECT_EQ(Save(mPhone, "b", 0), "SAVED 1");
    EXPECT_EQ(Save(mTablet, "c", 0), "CONFLICT 1");

    // Contains what form encoding or a change of line ends could spoil: &, =, +, a percent
    // sequence, CR LF and a character beyond ASCII. The spaces make it long.
    const std::string data = "{\r\n \"a&b=c+%41\": \"❤\"}" + std::string(100'000, ' ');
    EXPECT_EQ(Status(mService.Post(CLOUD_SAVE_ACTION,
                                   With(RunningService::SaveForm(mTablet, "d", 0, data), "override", "1"))),
              "SAVED 2");
    EXPECT_EQ(Load(mPhone).At("result"), JsonValue(JsonValue::Object{{"saveid", 2}, {"data", data}}));
    EXPECT_EQ(ErrorOf(mService.Post(CLOUD_LOAD_ACTION, {{{"sessionid", mPhone}, {"saveid", "1"}}})), CloudWrongSaveId);

    const std::string stranger = SessionOf("kim@example.org");
    EXPECT_EQ(ErrorOf(Load(stranger)), CloudNoData);
    // Request "b" belongs to the other account, so it is not reported as found here.
    EXPECT_EQ(Check(stranger, "b", 0), "OK 0");
}

TEST_F(CloudTest, ADeviceThatMissedItsAnswerGoesOnUnlessAnotherSaveCameBetween) {
    Save(mPhone, "lost", 0);
    EXPECT_EQ(Check(mPhone, "lost", 0), "OK 1 found");
    // The same outdated id 0 is refused from the tablet but accepted from the phone two lines on,
    // because the latest save is the phone's own. Once the tablet has saved id 3, the phone gets a
    // conflict as well.
    EXPECT_EQ(Save(mTablet, "behind", 0), "CONFLICT 1");
    EXPECT_EQ(Check(mPhone, "never sent", 0), "OK 1");
    EXPECT_EQ(Save(mPhone, "lost again", 0), "SAVED 2");
    EXPECT_EQ(Check(mPhone, "lost again", 0), "OK 2 found");

    EXPECT_EQ(Save(mTablet, "between", 2), "SAVED 3");
    EXPECT_EQ(Save(mPhone, "too late", 0), "CONFLICT 3");
    EXPECT_EQ(Check(mPhone, "lost again", 0), "CONFLICT 3 found");
}

TEST_F(CloudTest, ARequestThatWasCheckedFirstIsBlocked) {
    EXPECT_EQ(Check(mPhone, "slow", 0), "OK 0");
    // The check has told the device that this request was not stored. Were it saved when it
    // arrives late, that answer would become wrong.
    EXPECT_EQ(Save(mPhone, "slow", 0), "BLOCKED 0");
    EXPECT_EQ(Check(mPhone, "slow", 0), "OK 0");
    EXPECT_EQ(ErrorOf(Load(mPhone)), CloudNoData);
}

TEST_F(CloudTest, RefusesIncompleteAndDamagedSaves) {
    const Form good = RunningService::SaveForm(mPhone, "a", 0, "data");
    const std::pair<Form, int> cases[]{
        {With(good, "requestid", {}), CloudEmptyRequestId},
        {With(good, "saveid", "0x"), CloudWrongSaveId},
        {With(good, "savehash", ""), CloudEmptySaveHash},
        {With(good, "data", "dat"), CloudEmptySaveHash},
        {With(good, "data", {}), CloudEmptyData},
        {RunningService::SaveForm(mPhone, "a", 0, "\xff"), CloudEmptyData},
    };
    for (const auto& [form, error] : cases) EXPECT_EQ(ErrorOf(mService.Post(CLOUD_SAVE_ACTION, form)), error);
    // The refused tries have not used up the request id "a", nor changed the current id.
    EXPECT_EQ(Status(mService.Post(CLOUD_SAVE_ACTION, good)), "SAVED 1");
}

TEST_F(CloudTest, OfTwoRacingDevicesExactlyOneWins) {
    for (int id = 0; id < 20; ++id) {
        const std::string fromPhone = fmt::format("phone {}", id), fromTablet = fmt::format("tablet {}", id);
        // Both devices build on the same id. In the first round one gets "SAVED 1" and the other
        // "CONFLICT 1", and the winner's data must be what is stored.
        auto phone = std::async(std::launch::async, [&] { return Save(mPhone, fromPhone, id); });
        const bool tabletWon = Save(mTablet, fromTablet, id).starts_with("SAVED");
        EXPECT_EQ(phone.get(), fmt::format("{} {}", tabletWon ? "CONFLICT" : "SAVED", id + 1));
        EXPECT_EQ(Load(mPhone).At("result").At("data"), tabletWon ? fromTablet : fromPhone);
    }
}

TEST_F(CloudTest, WhatWasAnsweredAsSavedSurvivesAKillInMidSave) {
    // The letter follows from the id, 1 giving 'b', so data that does not belong to the stored id
    // is noticed.
    const auto dataOf = [](int id) { return std::string(300'000, static_cast<char>('a' + id % 26)); };
    std::atomic<int> confirmed = 0;
    for (int round = 0; round < 3; ++round) {
        const int start = confirmed;
        auto saving = std::async(std::launch::async, [&] {
            // The loop has no end of its own: it stops with the exception of a request that the
            // killed service cannot answer. The future keeps that exception, and wait, unlike get,
            // does not throw it again.
            for (int id = start + 1;; ++id)
                confirmed =
                    mService.Save(mPhone, std::to_string(id), id - 1, dataOf(id)).At("result").At("saveid").AsInt();
        });
        EXPECT_TRUE(Eventually([&] { return confirmed > start + 2; }));
        mService.Process().Signal(SIGKILL);
        saving.wait();
        mService.Start();
        const JsonValue stored = Load(mPhone).At("result");
        // The stored id may be ahead of the confirmed one, when the kill came after the save but
        // before its answer.
        EXPECT_GE(stored.At("saveid").AsInt(), confirmed);
        // The next round has to build on what is really stored, or its first save would conflict.
        confirmed = stored.At("saveid").AsInt();
        EXPECT_TRUE(stored.At("data") == dataOf(confirmed));
    }
}

}  // namespace
}  // namespace harvelle
