#pragma once
#include <QString>
#include <QStringList>

class SqlConnection;
struct BankSources;

// Checks a question-bank file: every object and column, ids, kinds and answers,
// pictures, view totals, exam papers, stale facts. Returns the problems found.
// With the sources at hand it also checks each paper against its profile and that
// every profile cell has enough questions to draw from.
QStringList ValidateBank(SqlConnection& db, const QStringList& stale, const BankSources* sources = nullptr);
