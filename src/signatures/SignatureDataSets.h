#pragma once

#include "reports/engine/MemoryDataSource.h"

#include <vector>

// A report's copy of the stored signatures of one kind: the rows of the
// signature store's current selection whose SignatureType is this one's.
struct TSignatureClientDataSet {
  explicit TSignatureClientDataSet(int signatureType) : SignatureType(signatureType) {}
  int SignatureType;
  bool Active = true;
  TMemoryDataSource Data;
};

// The three tables the medical layouts print: inmate (1), officer (2) and
// witness (4) signatures.
struct TSignatureDataSets {
  TSignatureClientDataSet Inmate{1};
  TSignatureClientDataSet Officer{2};
  TSignatureClientDataSet Witness{4};
  std::vector<TSignatureClientDataSet*> All() { return {&Inmate, &Officer, &Witness}; }
};
