/*
 * Pins down CommonData, the keyed record behind saved games, along with the primitives and gzip
 * packing beneath it. Values go in through SetValue and become bytes through WriteStreamData;
 * Parse and BytesOf let the tests compare exact bytes in both directions. Vectors, collections and
 * custom objects are stored as nested records under fixed keys, which is why the tests can edit
 * those keys to imitate damage. Broken structure must end in ReadFailure, whereas a number that is
 * not finite gives way to the fallback.
 */
#include <set>

#include "game/data/records/common_data.h"
#include "game/data/records/read_warnings.h"
#include "game/data/records/serializable_util.h"
#include "game/data/saves/zip_helper.h"
#include "game_support/game_test.h"
#include "hex.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::Pair;

std::string BytesOf(const CommonData& record) {
    std::string bytes;
    record.WriteStreamData(bytes);
    return bytes;
}

CommonDataPtr Parse(std::string_view bytes) {
    const CommonDataPtr record = CommonData::Create();
    ByteReader stream(bytes);
    record->ReadStreamData(stream);
    return record;
}

enum class Tide { Low, High };
void DescribeEnum(engine::Enum<Tide>& type) {
    type.Sequence({"Low", "High"});
}

// Logs its callbacks as text, so a test can compare their order as well as their number. Load
// falls back to the current oil, which keeps the default of 7 when the key is absent.
struct Lamp final : ICustomSave, ISaveCallback, ILoadCallback {
    void Save(CommonData& data) override {
        calls += "save ";
        data.SetValue("oil", oil);
    }
    void Load(const CommonData& data) override {
        calls += "load ";
        oil = data.GetValue("oil", oil);
    }
    void OnSaveBefore(CommonData& /*data*/) override { calls += "< "; }
    void OnSaveAfter(CommonData& /*data*/) override { calls += "> "; }
    void OnLoadBefore(const CommonDataPtr& /*data*/) override { calls += "( "; }
    void OnLoadAfter(const CommonDataPtr& data) override { calls += data ? ") " : "absent) "; }

    int oil = 7;
    std::string calls;
};

// The first word is a set of flags, one bit per kind, lowest first: int, float, bool, text,
// record, bytes and long. Each kind then gives a count and its entries. Records and byte arrays
// put a presence byte before the key, and an absent one is that byte alone, as the 00 after the
// count of 2 shows.
const std::string kEveryKind =
    Hex("7F000000"
        "02000000 01000000 7A FFFFFFFF 01000000 61 01000000"
        "01000000 01000000 61 0000803F"
        "01000000 01000000 61 01"
        "01000000 01000000 2C 04000000 C3A9 0A 2C"
        "01000000 01 01000000 6F 00000000"
        "02000000 00 01 01000000 62 02000000 00FF"
        "01000000 01000000 6C 0000000001000000");

class Records : public GameTest {
protected:
    CommonData data;
};

TEST_F(Records, HaveOneExactBinaryForm) {
    EXPECT_EQ(BytesOf(data), Hex("00000000"));
    data.SetValue("l", std::int64_t{1} << 32);
    data.SetValue("none", ByteArray());
    data.SetValue("b", std::make_shared<std::string>(Hex("00FF")));
    data.SetValue("o", CommonData::Create());
    // Storing a null record leaves the one already under "o" in place, as the expected bytes still
    // hold it.
    data.SetValue("o", CommonDataPtr());
    // In keys and values alike, %1 ends up as a comma and a backslash followed by n as a line
    // break. The value is therefore read back under ",".
    data.SetValue("%1", "é\\n%1");
    data.SetValue("z", 5);
    data.SetValue("a", true);
    data.SetValue("a", 1.0f);
    // Kinds do not share keys: "a" is a bool, a float and an int at once. The enumeration is
    // stored as the int 1.
    data.SetValue("a", Tide::High);
    // Overwriting "z" keeps its place before "a", since entries are written in the order they were
    // first set.
    data.SetValue("z", -1);
    EXPECT_EQ(BytesOf(data), kEveryKind);

    const CommonDataPtr read = Parse(kEveryKind);
    EXPECT_EQ(read->GetInt("z"), -1);
    EXPECT_EQ(read->GetEnum<Tide>("a"), Tide::High);
    EXPECT_EQ(read->GetFloat("a"), 1.0f);
    EXPECT_TRUE(read->GetBool("a"));
    EXPECT_EQ(read->GetValue(",", "absent"), "é\n,");
    EXPECT_EQ(*read->GetBytes("b"), Hex("00FF"));
    EXPECT_EQ(read->GetLong("l"), std::int64_t{1} << 32);
}

TEST_F(Records, ReadWhatOtherWritersMayWrite) {
    // An empty map stays present, a negative count is none, and unknown flags mean nothing.
    EXPECT_EQ(BytesOf(*Parse(Hex("84000000 FEFFFFFF"))), Hex("04000000 00000000"));
    // Entries with the presence bytes 00 and 02 are both absent, so a count of 2 is written back
    // as 0.
    EXPECT_EQ(BytesOf(*Parse(Hex("10000000 02000000 00 02"))), Hex("10000000 00000000"));
    // A stored bool is true for the byte 01; 02 reads as false, and the fallback of true is not
    // used because the key exists.
    EXPECT_FALSE(Parse(Hex("04000000 01000000 00000000 02"))->GetBool("", true));
    // FF is not valid UTF-8 and becomes the replacement character, while the A after it survives.
    EXPECT_EQ(Parse(Hex("08000000 01000000 00000000 02000000 FF41"))->GetString(""), "\uFFFDA");
}

TEST_F(Records, RefuseDamagedBytes) {
    // The flags announce all seven kinds, so a cut at whatever point leaves some count, key or
    // value owing.
    for (std::size_t size = 0; size < kEveryKind.size(); ++size) {
        EXPECT_THROW(Parse(kEveryKind.substr(0, size)), ReadFailure) << size;
    }
    // In order: a count larger than the bytes that follow, a negative key length, a byte array
    // longer than the rest of the stream, and the key "a" twice within one kind.
    for (const char* bytes : {
             "01000000 FFFFFF7F 00000000 00000000",
             "01000000 01000000 FFFFFFFF 00000000",
             "20000000 01000000 01 00000000 FFFFFF7F",
             "04000000 02000000 01000000 61 01 01000000 61 00",
         }) {
        EXPECT_THROW(Parse(Hex(bytes)), ReadFailure) << bytes;
    }
}

TEST_F(Records, AreWrittenOnlyAsDeepAsTheyCanBeRead) {
    std::string deepest = Hex("00000000");
    // A record holding one present record under the empty key, whose bytes come next. Inserting it
    // at the front therefore wraps the whole text one level deeper.
    const std::string level = Hex("10000000 01000000 01 00000000");
    for (int i = 0; i < CommonData::kMaxDepth; ++i) {
        deepest.insert(0, level);
    }
    EXPECT_EQ(BytesOf(*Parse(deepest)), deepest);
    EXPECT_THROW(Parse(level + deepest), ReadFailure);
    // Putting the deepest readable record inside another makes it one level too deep. Writing
    // refuses it, since the result could not be loaded again.
    data.SetValue("", Parse(deepest));
    EXPECT_THROW(BytesOf(data), std::length_error);
}

TEST_F(Records, StoreCompositesUnderFixedKeys) {
    data.SetValue("rect", engine::Rect::FromSize({1, 2}, {3, 4}));
    EXPECT_EQ(data.GetObject("rect")->GetFloat("height"), 4.0f);
    EXPECT_EQ(data.GetRect("rect").max, engine::Vec2(4, 6));
    data.SetValue("flat", engine::Vec2(1, 2));
    // The key exists, so the missing z becomes 0 and is not taken from the fallback of 9.
    EXPECT_EQ(data.GetValue("flat", engine::Vec3(9)), engine::Vec3(1, 2, 0));
    EXPECT_EQ(data.GetValue("absent", engine::Vec3(9)), engine::Vec3(9));

    const CommonDataPtr shared = CommonData::Create();
    data.SetValue("list", std::vector<CommonDataPtr>{shared, nullptr, shared});
    // A list is a record with "Count" and its items under "0", "1" and so on. Items are the stored
    // records themselves, not copies.
    EXPECT_EQ(data.GetObject("list")->GetInt("Count"), 3);
    EXPECT_EQ(data.GetObject("list")->GetObject("2"), shared);
    EXPECT_THAT(data.GetValue<std::vector<CommonDataPtr>>("list"),
                ElementsAre(shared, nullptr, shared));

    data.SetArray("array", std::array{5});
    // Arrays use "Length" instead, and items missing below it read as zero.
    data.GetObject("array")->SetValue("Length", 3);
    EXPECT_THAT(data.GetArray<int>("array"), ElementsAre(5, 0, 0));
    data.SetValue("set", std::set{4, 2});
    EXPECT_THAT(data.GetValue<std::set<int>>("set"), ElementsAre(2, 4));

    std::map<int, int> squares;
    // A hundred entries give keys of one and two digits, where an order by text would put "Key:10"
    // before "Key:2". Entries count from 0, so number 10 holds 11 and 121.
    for (int i = 0; i < 100; ++i) {
        squares[i + 1] = (i + 1) * (i + 1);
    }
    data.SetValue("squares", squares);
    EXPECT_EQ(data.GetObject("squares")->GetInt("Key:10"), 11);
    EXPECT_EQ(data.GetObject("squares")->GetInt("Value:10"), 121);
    EXPECT_EQ(Parse(BytesOf(data))->GetValue("squares", std::map<int, int>()), squares);
}

TEST_F(Records, DistrustTheCountsAndKeysOfCollections) {
    using Names = std::map<std::string, std::string>;
    data.SetValue("names", Names{{"a", "b"}});
    EXPECT_THAT(data.GetValue<Names>("names"), ElementsAre(Pair("a", "b")));

    // GetObject hands out the stored record, so the edits below change what data reads.
    const CommonDataPtr names = data.GetObject("names");
    names->SetValue("Count", 2);
    // The count promises a second entry that has no key.
    EXPECT_THROW(data.GetValue<Names>("names"), ReadFailure);
    names->SetValue("Key:1", "a");
    // Now the second key repeats the first, and it still has no value.
    EXPECT_THROW(data.GetValue<Names>("names"), ReadFailure);
    names->SetValue("Count", 2'000'000'000);
    // An absurd count has to fail as bad data rather than lead to a huge allocation.
    EXPECT_THROW(data.GetValue<std::vector<int>>("names"), ReadFailure);
    names->SetValue("Length", -1);
    EXPECT_THROW(data.GetArray<int>("names"), ReadFailure);
}

TEST_F(Records, RefuseCollectionsAndItemsOfAnotherKind) {
    // Gives the message of the failure, or "none" when the read succeeds, so a missing exception
    // shows up as a plain mismatch.
    const auto failure = [&](const auto& read) {
        try {
            read();
        } catch (const ReadFailure& failure) {
            return std::string(failure.what());
        }
        return std::string("none");
    };
    data.SetValue("list", 4);
    EXPECT_EQ(failure([&] { data.GetValue<std::vector<int>>("list"); }),
              "'list' holds another kind of value than a collection");
    // Vectors are more lenient than collections: a value of another kind gives the fallback.
    EXPECT_EQ(data.GetVector2("list", {1.0f, 1.0f}), engine::Vec2(1.0f, 1.0f));  // No collection.

    data.SetValue("list", std::vector<int>{1, 2});
    // A text under an item's key fails the read instead of being skipped or replaced by a default.
    data.GetObject("list")->SetValue("1", "two");
    EXPECT_EQ(failure([&] { data.GetValue<std::vector<int>>("list"); }),
              "'1' of the collection 'list' holds another kind of value");
    data.GetObject("list")->SetValue("Count", -2);
    EXPECT_THAT(failure([&] { data.GetValue<std::vector<int>>("list"); }),
                HasSubstr("'list' counts -2 items"));

    // A null record is counted but not stored, and so reads as null.
    data.SetValue("records", std::vector<CommonDataPtr>{CommonData::Create(), nullptr});
    EXPECT_EQ(data.GetValue<std::vector<CommonDataPtr>>("records").at(1), nullptr);
    // A null item is recognised by having nothing under its key, so a float found there must not
    // pass for null.
    data.GetObject("records")->SetValue("1", 1.0f);
    EXPECT_THROW(data.GetValue<std::vector<CommonDataPtr>>("records"), ReadFailure);
    data.SetValue("map", std::map<int, int>{{1, 2}});
    data.GetObject("map")->SetValue("Value:0", std::int64_t{2});
    EXPECT_THROW((data.GetValue<std::map<int, int>>("map")), ReadFailure);
}

TEST_F(Records, GiveTheFallbackForANumberThatIsNotFinite) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    data.SetValue("volume", nan);
    // One bad part discards the whole vector: the result is (2, 2, 2), not (1, 2, 1). The
    // complaint shows the stored value.
    data.SetValue("scale", engine::Vec3(1.0f, std::numeric_limits<float>::infinity(), 1.0f));
    data.SetValue("bound", engine::Rect{{0.0f, 0.0f}, {nan, 1.0f}});
    data.SetValue("cell", engine::Vec2i(-1, 2'147'483'647));
    EXPECT_EQ(data.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(data.GetVector3("scale", engine::Vec3(2.0f)), engine::Vec3(2.0f));
    EXPECT_EQ(data.GetRect("bound", engine::Rect{{1.0f, 1.0f}, {2.0f, 2.0f}}).min.x, 1.0f);
    EXPECT_EQ(data.GetVector2Int("cell"), engine::Vec2i(-1, 2'147'483'647));
    EXPECT_THAT(TakeComplaints(),
                ElementsAre(HasSubstr("存档数值无效,改用默认值:volume = nan"),
                            HasSubstr("存档数值无效,改用默认值:scale = (1, inf, 1)"),
                            HasSubstr("存档数值无效,改用默认值:bound = (0, 0, nan, 1)")));

    // Checking a file says nothing: its load will.
    const ReadWarnings::Silence silence;
    // The guard lasts to the end of the scope, so the same nan is now read without a complaint.
    data.GetFloat("volume");
    EXPECT_THAT(TakeComplaints(), testing::IsEmpty());
}

TEST_F(Records, SaveAndLoadObjectsBetweenTheirCallbacks) {
    const auto lamp = std::make_shared<Lamp>();
    lamp->oil = 3;
    data.SetValue("lamps", std::vector<std::shared_ptr<Lamp>>{lamp, nullptr});
    // With the key absent, Load is skipped but both callbacks still run, the second with a null
    // record. The given object comes back unchanged.
    EXPECT_EQ(data.GetCustomData("absent", lamp), lamp);
    EXPECT_EQ(lamp->calls, "< save > ( absent) ");

    std::vector<Lamp> lamps = data.GetValue<std::vector<Lamp>>("lamps");
    ASSERT_EQ(lamps.size(), 2);
    EXPECT_EQ(lamps[0].calls, "( load ) ");
    EXPECT_EQ(lamps[0].oil, 3);
    // The null pointer was saved as an absent item, and read by value it becomes a default Lamp.
    EXPECT_EQ(lamps[1].oil, 7);

    data.SetArray("array", lamps);
    // Objects held by value and by pointer share one stored form, so either can read what the
    // other wrote.
    EXPECT_EQ(data.GetArray<std::shared_ptr<Lamp>>("array").at(0)->oil, 3);
    ILoadCallback& unknown = *lamp;
    // Save is given a mere ILoadCallback, yet it finds the ICustomSave side of the same object.
    EXPECT_EQ(CommonData::Save(unknown)->GetInt("oil"), 3);
}

TEST_F(Records, AreCopiedDeeplyAndCutWhereTheyHoldThemselves) {
    // The flags 14 announce bools and records, both with no entries. The copy keeps the empty
    // record map but drops the empty bool map.
    EXPECT_EQ(BytesOf(*Parse(Hex("14000000 00000000 00000000"))->CopyData()),
              Hex("10000000 00000000"));

    const CommonDataPtr record = Parse(kEveryKind);
    // "again" shares its record with "o", which is no cycle, so it is copied, twice. "self" leads
    // back to its owner and is cut with a complaint.
    record->SetValue("again", record->GetObject("o"));
    record->SetValue("self", record);
    const CommonDataPtr copy = record->CopyData();
    EXPECT_THAT(TakeComplaints(), ElementsAre(HasSubstr("无法保存递归引用:self")));
    EXPECT_NE(copy->GetObject("o"), copy->GetObject("again"));
    EXPECT_NE(copy->GetBytes("b"), record->GetBytes("b"));
    EXPECT_THAT(
        record->ToString(),
        MatchesRegex("\\[]\\[[0-9]+]\n\ta:true\n\ta:1\n\tz:-1\n\ta:1\n\t,:é\n,\n\tl:4294967296\n"
                     "\t\\[o].*\n\t\\[again].*\n\t\\[self] 递归引用.\n"));

    // Replacing "self" breaks the cycle of shared pointers, which would otherwise keep the record
    // alive. It also restores the key that the copy had lost, so the bytes can be compared.
    record->SetValue("self", CommonData::Create());
    copy->SetValue("self", CommonData::Create());
    EXPECT_EQ(BytesOf(*copy), BytesOf(*record));
}

TEST_F(Records, PrimitivesCoverVectorsEnumerationsAndArrays) {
    std::string bytes;
    SerializableUtil::Write(bytes, std::vector{engine::Vec2i(1, -1)});
    // Here an enumeration is written as its name, unlike in CommonData, where it is an int.
    SerializableUtil::Write(bytes, std::vector{Tide::Low});
    SerializableUtil::Write(bytes, std::vector{true, false});
    SerializableUtil::WriteString(bytes, "Ebb");
    EXPECT_EQ(
        bytes,
        Hex("01000000 01000000 FFFFFFFF 01000000 03000000 4C6F77 02000000 0100 03000000 456262"));

    ByteReader stream(bytes);
    EXPECT_THAT(SerializableUtil::Read<std::vector<engine::Vec2i>>(stream),
                ElementsAre(engine::Vec2i(1, -1)));
    EXPECT_THAT(SerializableUtil::Read<std::vector<Tide>>(stream), ElementsAre(Tide::Low));
    EXPECT_THAT(SerializableUtil::Read<std::vector<bool>>(stream), ElementsAre(true, false));
    // "Ebb" reads well as text but names no Tide. The failed read has still consumed it, so the
    // stream is at its end and ReadByte gives -1.
    EXPECT_THROW(SerializableUtil::Read<Tide>(stream), ReadFailure);
    EXPECT_EQ(SerializableUtil::ReadByte(stream), -1);
}

TEST(Gzip, ReadsOtherWritersAndRefusesDamageAndBombs) {
    // "hi" in a stored block, after a header with a file name.
    const std::string foreign =
        Hex("1F8B0808 00000000 00FF 6100 01 0200 FDFF 6869 AC2A93D8 02000000");
    // Gzip allows several members in a row, and their contents are joined.
    EXPECT_EQ(ZipHelper::Decompress(foreign + ZipHelper::Compress("!")), "hi!");
    for (std::size_t size = 0; size < foreign.size(); ++size) {
        EXPECT_THROW(ZipHelper::Decompress(foreign.substr(0, size)), ReadFailure) << size;
    }
    // Byte 17 is the h of "hi", after 12 bytes of header and name and 5 of block header. Changing
    // it leaves the structure intact, so the checksum has to catch it.
    EXPECT_THROW(ZipHelper::Decompress(std::string(foreign).replace(17, 1, "H")), ReadFailure);

    const std::string megabyte = ZipHelper::Compress(std::string(1 << 20, '\0'));
    std::string bomb;
    // The loop also runs for size 0, so the members unpack to more than kMaxSize together although
    // each is just 1 MiB. The limit must therefore cover the sum.
    for (std::size_t size = 0; size <= ZipHelper::kMaxSize; size += 1 << 20) {
        bomb += megabyte;
    }
    EXPECT_THROW(ZipHelper::Decompress(bomb), ReadFailure);
}

}  // namespace
}  // namespace game
