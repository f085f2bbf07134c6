// The SQLite layer: its messages, its cursor rules and the blob codec.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "storage/sql_binary.h"
#include "storage/sql_database.h"
#include "storage/sql_exceptions.h"
#include "store_fixture.h"
#include "support/temp_dir.h"

namespace {

// Exercises the thin layer over SQLite on a small file database with two rows, one of them with a
// NULL text, and then the codec that turns bytes into text without quotes. A query returns a
// statement already standing on its first row; values are read through currentRow() until
// nextRow() reaches the end. Misuse is reported by exceptions whose exact texts are compared, so
// changing a message means changing these tests. Statements must be gone before their database is
// closed.
class SqlLayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db_.sqlExecute(
        "CREATE TABLE t (a INTEGER, b TEXT); INSERT INTO t VALUES (1, 'one'); INSERT INTO t VALUES (2, NULL);");
  }
  TempDir dir_;
  // Members are built in the order they are declared, so this must stay below dir_, which supplies
  // its path.
  SqlDatabase db_{dir_.file("t.db"), false};
};

// Runs `action` and returns the message it throws ("" when it does not).
template <typename Action>
std::string message_of(Action action) {
  // Caught by reference to the base type, so derived exceptions keep their own text. Any other
  // type passes through and fails the test.
  try {
    action();
  } catch (const SqlDatabaseException& e) {
    return e.what();
  }
  return "";
}

TEST_F(SqlLayerTest, QueryWalksRowsAndStopsAtEnd) {
  SqlStatement rows = db_.sqlQuery("SELECT a, b FROM t ORDER BY a");
  ASSERT_FALSE(rows.eof());
  EXPECT_EQ(rows.currentRow().getIntField("a", 0), 1);
  EXPECT_EQ(rows.currentRow().getStringField("b", "none"), "one");
  ASSERT_TRUE(rows.nextRow());
  EXPECT_EQ(rows.currentRow().getStringField("b", "none"), "none");  // NULL gives the default
  // Column 1 is the same NULL, read by index and as a number: the default applies here as well.
  EXPECT_EQ(rows.currentRow().getIntField(1, 7), 7);
  EXPECT_FALSE(rows.nextRow());
  EXPECT_TRUE(rows.eof());
  EXPECT_FALSE(rows.nextRow());  // stays at the end without stepping
}

TEST_F(SqlLayerTest, EmptyResultIsEofAndHasNoRow) {
  SqlStatement none = db_.sqlQuery("SELECT a FROM t WHERE a = %d", 99);
  EXPECT_TRUE(none.eof());
  EXPECT_EQ(message_of([&] { none.currentRow(); }), "Database error: called currentRow() after reaching end of rows");
}

TEST_F(SqlLayerTest, ErrorMessages) {
  SqlStatement row = db_.sqlQuery("SELECT a FROM t");
  // Leaves `row` without a statement while `moved` takes over its cursor; the cases below use
  // both.
  SqlStatement moved = std::move(row);
  struct Case {
    const char* what;
    std::function<void()> action;
    std::string message;
  };
  // The query has one column, so index 1 is already out of range. The moved-from cases must throw
  // before SQLite is called with a null statement.
  std::vector<Case> cases = {
      {"two statements", [&] { db_.sqlQuery("SELECT 1; SELECT 2"); },
       "Database error: sqlQuery() only compiles the first statement; other statements have been ignored."},
      {"compile two", [&] { db_.sqlCompile("SELECT 1; SELECT 2"); },
       "Database error: sqlCompile() only compiles the first statement; other statements have been ignored."},
      {"bad SQL", [&] { db_.sqlExecute("SELECT * FROM missing"); }, "Database error: no such table: missing"},
      {"unknown field", [&] { moved.currentRow().getIntField("zzz", 0); },
       "Database error: Invalid field name requested"},
      {"null field name", [&] { moved.currentRow().fieldIndex(nullptr); },
       "Database error: Assertion failed: szField != 0"},
      {"column below range", [&] { moved.currentRow().getIntField(-1, 0); }, "Database error: Invalid column index."},
      {"column above range", [&] { moved.currentRow().getStringField(1, ""); },
       "Database error: Invalid column index."},
      {"moved-from statement", [&] { row.execute(); }, "Database error: Assertion failed: mpVM != NULL"},
      {"moved-from row", [&] { row.currentRow(); }, "Database error: Assertion failed: mpVM != NULL"},
      {"moved-from bind", [&] { row.bind(1); }, "Database error: Assertion failed: mpVM != NULL"},
  };
  for (const auto& c : cases) EXPECT_EQ(message_of(c.action), c.message) << c.what;
  // Still on the first row: neither the move nor the failed reads above disturbed the position.
  EXPECT_EQ(moved.currentRow().getIntField("a", 0), 1);  // the move kept the cursor
}

TEST_F(SqlLayerTest, StatusCodesNameTheirResult) {
  struct Case {
    int code;
    std::string message;
  };
  // Known codes get their name added; 27 and -3 have none here and are given as bare numbers.
  for (const auto& c : std::vector<Case>{{8, "Database error: Result code 8 (SQLITE_READONLY)"},
                                         {0, "Database error: Result code 0 (SQLITE_OK)"},
                                         {26, "Database error: Result code 26 (SQLITE_NOTADB)"},
                                         {27, "Database error: Result code 27"},
                                         {-3, "Database error: Result code -3"}}) {
    // Without a connection there is no SQLite error text to quote, so the message is made from the
    // code alone.
    EXPECT_EQ(message_of([&] { ThrowStatusCodeException(c.code, static_cast<sqlite3*>(nullptr)); }), c.message);
  }
  // A busy database has a type of its own, so callers can handle it apart from other errors.
  // message_of() catches it too, as it derives from SqlDatabaseException.
  EXPECT_THROW(ThrowStatusCodeException(SQLITE_BUSY, static_cast<sqlite3*>(nullptr)), SqlDatabaseBusyException);
  EXPECT_EQ(message_of([] { throw SqlDatabaseBusyException(); }), "Database error: Database busy.");
}

TEST_F(SqlLayerTest, FileThatIsNotADatabase) {
  write_file(dir_.file("junk.db"), std::string(4096, 'j'));
  // Opening succeeds, because SQLite does not read the file's header until the first statement
  // needs it. The error therefore belongs to the query.
  SqlDatabase junk(dir_.file("junk.db"), false);
  EXPECT_EQ(message_of([&] { junk.sqlQuery("SELECT * FROM sqlite_master"); }),
            "Database error: Result code 26 (SQLITE_NOTADB)");
}

TEST_F(SqlLayerTest, FormatNeedsDoubledPercentAndQuotesWithQ) {
  // The text is a format even when no arguments follow, so "%%" is stored as a single percent
  // sign.
  db_.sqlExec("INSERT INTO t VALUES (3, '100%%')");
  // %Q adds the surrounding quotes itself and doubles those inside. %q doubles them without adding
  // any, and %w does the same for double quotes.
  db_.sqlExec("INSERT INTO t VALUES (4, %Q)", "it's");
  EXPECT_EQ(db_.sqlQuery("SELECT b FROM t WHERE a = 3").currentRow().getStringField(0, ""), "100%");
  EXPECT_EQ(db_.sqlQuery("SELECT b FROM t WHERE a = 4").currentRow().getStringField(0, ""), "it's");
  EXPECT_EQ(SqlDatabase::sqlFormat("%q|%w", "a'b", "c\"d"), "a''b|c\"\"d");
}

TEST_F(SqlLayerTest, BoundStatementsRerunWithNewValues) {
  SqlStatement find = db_.sqlCompile("SELECT b FROM t WHERE a = ? AND ? = 1");
  // bind() takes no index: successive calls fill the parameters from left to right, here a = 1 and
  // then 1 = 1.
  find.bind(1);
  find.bind(1);
  find.execute();
  EXPECT_EQ(find.currentRow().getStringField(0, ""), "one");
  // After execute() the count starts over at the first parameter. The old row must not remain
  // readable once a new value is bound, hence the end state before the next execute().
  find.bind(2);  // binding the first parameter resets the cursor
  EXPECT_TRUE(find.eof());
  // Moves past the second parameter without changing it, so the condition 1 = 1 still holds and
  // row 2 is found, with its NULL text.
  find.bindSame();  // the second keeps its 1
  find.execute();
  ASSERT_FALSE(find.eof());
  EXPECT_EQ(find.currentRow().getStringField(0, "null"), "null");

  SqlStatement insert = db_.sqlCompile("INSERT INTO t VALUES (?, ?)");
  // The leading zero byte would end a C string at once, so the blob needs its length passed along.
  const unsigned char bytes[] = {0, 1, 2};
  // 2 to the 40th does not fit 32 bits; it would be cut anywhere an int was used on the way in or
  // out.
  insert.bind(int64_t{1} << 40);
  insert.bind(bytes, 3);
  insert.execute();
  EXPECT_EQ(db_.numberOfRowsChanged(), 1);
  SqlStatement big = db_.sqlQuery("SELECT a, b FROM t WHERE rowid = %lld", static_cast<long long>(db_.lastRowId()));
  EXPECT_EQ(big.currentRow().getInt64Field(0, 0), int64_t{1} << 40);
  int length = 0;
  // The pointer refers to memory of the current row, so the bytes are copied out while `big` still
  // stands on it.
  const unsigned char* blob = big.currentRow().getBlobField("b", length);
  ASSERT_EQ(length, 3);
  EXPECT_EQ(std::vector<unsigned char>(blob, blob + 3), std::vector<unsigned char>({0, 1, 2}));
  // SQLite types values, not columns: a blob stays a blob in a column declared TEXT, so the two
  // calls rightly differ.
  EXPECT_EQ(big.currentRow().fieldDataType(1), SQLITE_BLOB);
  EXPECT_EQ(big.currentRow().fieldDeclType(1), "TEXT");
  EXPECT_EQ(big.currentRow().fieldName(0), "a");
}

TEST_F(SqlLayerTest, CloseRefusedWhileAStatementLives) {
  {
    // The inner block ends this statement's life, which is what lets the close() after it succeed.
    SqlStatement alive = db_.sqlQuery("SELECT a FROM t");
    EXPECT_EQ(message_of([&] { db_.close(); }),
              "Database error: Tried to close a database before deleting or calling destroy() on all statement "
              "objects.");
    // The refused close() must leave the connection usable.
    EXPECT_EQ(db_.getScalar("SELECT count(*) FROM t", -1), 2);  // still open
  }
  db_.close();
  db_.close();  // closing twice is harmless
  EXPECT_EQ(message_of([&] { db_.sqlExecute("SELECT 1"); }), "Database error: Assertion failed: mpDB != NULL");
}

TEST_F(SqlLayerTest, ScalarsAndTables) {
  // No row matches, so the default -4 is returned.
  EXPECT_EQ(db_.getScalar("SELECT a FROM t WHERE a = 5", -4), -4);
  EXPECT_TRUE(db_.tableExists("t"));
  // Pasted into the query unescaped, this name would make the condition true for any table.
  EXPECT_FALSE(db_.tableExists("x' OR '1'='1"));
}

TEST_F(SqlLayerTest, ReportsTheVersionOfTheLibraryInUse) {
  EXPECT_STREQ(SqlDatabase::SQLiteVersion(), sqlite3_libversion());
}

TEST_F(SqlLayerTest, TraceHandlerSeesEachStatement) {
  std::vector<std::string> seen;
  // The handler is a plain function pointer and the lambda cannot capture, so the vector travels
  // through the context pointer.
  db_.setSqlTraceHandler(
      [](void* context, const char* sql) { static_cast<std::vector<std::string>*>(context)->push_back(sql); }, &seen);
  db_.sqlExecute("SELECT 42");
  // Passing null removes the handler, so the next statement is not recorded and `seen` is no
  // longer referred to.
  db_.setSqlTraceHandler(nullptr, nullptr);
  db_.sqlExecute("SELECT 43");
  EXPECT_EQ(seen, std::vector<std::string>({"SELECT 42"}));
}

TEST(SqlBinary, EncodesWithoutZeroOneOrQuote) {
  // The bytes that need escaping, an empty input, a run of the same escaped byte and, below, all
  // 256 values.
  std::vector<std::vector<unsigned char>> inputs = {{0x00, 0x27}, {}, {1, 1, 1, 39, 0}};
  std::vector<unsigned char> all(256);
  for (int i = 0; i < 256; ++i) all[i] = static_cast<unsigned char>(i);
  inputs.push_back(all);
  for (const auto& in : inputs) {
    // Room for the encoder's worst case. For 256 bytes it is 256 * 257 / 254 + 3 = 262.
    std::vector<unsigned char> out(in.size() * 257 / 254 + 3);
    int n = sqlite3_encode_binary(in.data(), static_cast<int>(in.size()), out.data());
    ASSERT_LT(static_cast<size_t>(n), out.size());
    // The returned length leaves out the closing zero, which is why n must be less than the buffer
    // size.
    EXPECT_EQ(out[n], 0);
    for (int i = 1; i < n; ++i) EXPECT_NE(out[i], 39) << "quote at " << i;
    EXPECT_NE(out[0], 39);
    std::vector<unsigned char> back(in.size() + 1);
    // The decoder is given no length and stops at the first zero, so a zero left inside the
    // encoded text would cut the result short.
    EXPECT_EQ(sqlite3_decode_binary(out.data(), back.data()), static_cast<int>(in.size()));
    back.resize(in.size());
    EXPECT_EQ(back, in);
  }
  unsigned char empty_out[4];
  // An empty input still yields one character, "x", plus the closing zero.
  EXPECT_EQ(sqlite3_encode_binary(nullptr, 0, empty_out), 1);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(empty_out)), "x");
  // A 1 followed by 4 is not a valid escape, so the decoder returns -1.
  const unsigned char bad[] = {5, 1, 4, 0};
  unsigned char sink[4];
  EXPECT_EQ(sqlite3_decode_binary(bad, sink), -1);
}

TEST(SqlBinary, HolderConvertsBothWays) {
  const unsigned char raw[] = {0, 39, 1, 200};
  CppSQLite3Binary holder;
  holder.setBinary(raw, 4);
  // Building a C++ string from the pointer copies up to the first zero, as pasting the text into
  // SQL would.
  std::string encoded(reinterpret_cast<const char*>(holder.getEncoded()));
  CppSQLite3Binary reader;
  reader.setEncoded(reinterpret_cast<const unsigned char*>(encoded.c_str()));
  ASSERT_EQ(reader.getBinaryLength(), 4);
  EXPECT_EQ(std::vector<unsigned char>(reader.getBinary(), reader.getBinary() + 4),
            std::vector<unsigned char>(raw, raw + 4));
  const unsigned char bad[] = {5, 1, 9, 0};
  // setEncoded() accepts the broken text; the error comes from getBinary(), where the decoding
  // failure is turned into an exception.
  reader.setEncoded(bad);
  EXPECT_THROW(reader.getBinary(), SqlDatabaseException);
}

}  // namespace
