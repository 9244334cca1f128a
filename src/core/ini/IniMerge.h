#pragma once
// Three-way merge of INI documents, so that two copies of the program saving the
// same document do not silently lose each other's changes.

#include "IniDocument.h"

// base: the document as stored when this copy loaded it; mine: this copy's store;
// theirs: the document as stored now. Keys this copy added, changed or deleted since
// it loaded (and sections it added or erased) are applied onto theirs; everything else
// comes from theirs. Where both changed the same key, this copy's value wins.
// Order follows mine; keys and sections only theirs holds keep their place after the
// entry that precedes them in theirs. When theirs equals base the result is mine.
IniDocument MergeIni(const IniDocument &base, const IniDocument &mine, const IniDocument &theirs);
