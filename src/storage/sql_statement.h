#pragma once
// A compiled SQLite statement and its cursor.
//
//   SqlStatement st = db.sqlQuery("SELECT value FROM settings");  // at the first row or at end
//   while (!st.eof()) { use(st.currentRow().getStringField("value", "")); st.nextRow(); }
//
// Parameters are bound in order from index 1; binding index 1 resets the
// statement, so a bound statement is re-run with execute(). Values are copied
// by the library. A statement must be destroyed before its connection closes.
// Every failure throws SqlDatabaseException (see sql_exceptions.h).
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3_stmt;

class SqlStatement {
 public:
  // The current row; valid while its statement stays at that row.
  class ResultRow {
   public:
    explicit ResultRow(SqlStatement* parent) : mpParent(parent) {}

    int numFields() const;
    // The first column named exactly `name`.
    int fieldIndex(const char* name) const;
    std::string fieldName(int index) const;
    std::string fieldDeclType(int index) const;  // "" for an expression column
    int fieldDataType(int index) const;          // SQLITE_INTEGER, SQLITE_TEXT, ...

    // The column's value as the library converts it, or `def` when it is NULL.
    int getIntField(int index, int def = 0) const;
    int getIntField(const char* name, int def = 0) const;
    int64_t getInt64Field(int index, int64_t def = 0) const;
    int64_t getInt64Field(const char* name, int64_t def = 0) const;
    double getFloatField(int index, double def = 0.0) const;
    double getFloatField(const char* name, double def = 0.0) const;
    std::string getStringField(int index, const char* def = "") const;
    std::string getStringField(const char* name, const char* def = "") const;
    // Bytes valid until the statement moves; `length` gets their count.
    const unsigned char* getBlobField(int index, int& length) const;
    const unsigned char* getBlobField(const char* name, int& length) const;

   private:
    sqlite3_stmt* checkedColumn(int index) const;
    bool isNull(int index) const;

    SqlStatement* mpParent;
  };

  SqlStatement() : mRow(this) {}
  explicit SqlStatement(sqlite3_stmt* handle) : mpVM(handle), mRow(this) {}
  SqlStatement(SqlStatement&& other) noexcept;
  SqlStatement& operator=(SqlStatement&& other) noexcept;
  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;
  ~SqlStatement() { destroy(); }

  // Runs from the start to the first row (eof() false) or to the end.
  void execute();
  // Moves to the next row; false at the end (and without stepping once there).
  bool nextRow();
  bool eof() const { return mbEof; }
  const ResultRow& currentRow() const;

  void bind(std::string_view text);
  void bind(int value);
  void bind(int64_t value);
  void bind(double value);
  void bind(const unsigned char* blob, int length);
  void bindNull();
  void bindSame();  // skips a parameter, which keeps its previous value

  // Drops the compiled statement; the object then has no handle.
  void destroy();

 private:
  void checkVM() const;
  void step(bool first);
  int nextParam();

  sqlite3_stmt* mpVM = nullptr;
  int mnParam = 1;
  bool mbEof = true;
  ResultRow mRow;
  int mnCols = 0;
};
