#pragma once
#include "BankSources.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class SqlConnection;

// Creates every table and view of the question-bank file and fills it from the sources.
// Problems are returned; an empty list means the file at outPath is complete and valid.
// key: nullopt writes a plain (unencrypted) file.
QStringList BuildBankFile(const BankSources& sources, const QString& outPath, const std::optional<QByteArray>& key);

// The statements that create the schema: tables first, then views.
QStringList SchemaStatements(const BankSources& sources);

// The definition of one bank's exam view from the profile lines of that bank.
QString ExamViewSql(const QString& viewName, const QString& listView, const std::vector<ProfileLine>& lines);

// Exam view name of a list view ("vb_km4" -> "vb_km4_exam").
QString ExamViewName(const QString& listView);
