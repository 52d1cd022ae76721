// The wrapper's types, under the short names that the framework and the providers use.
#pragma once

#include "cmpicpp/provider.h"

namespace ZOT {

// NOLINTBEGIN(misc-unused-using-decls): they are here for whoever includes this.
using CmpiCpp::CmpiArgs;
using CmpiCpp::CmpiAssociationFilter;
using CmpiCpp::CmpiBroker;
using CmpiCpp::CmpiContext;
using CmpiCpp::CmpiData;
using CmpiCpp::CmpiDateTime;
using CmpiCpp::CmpiInstance;
using CmpiCpp::CmpiInstanceResult;
using CmpiCpp::CmpiKeptContext;
using CmpiCpp::CmpiMBService;
using CmpiCpp::CmpiName;
using CmpiCpp::CmpiObjectPath;
using CmpiCpp::CmpiObjectPathResult;
using CmpiCpp::CmpiProvider;
using CmpiCpp::CmpiRC;
using CmpiCpp::CmpiStatus;
using CmpiCpp::StringArray;
using CmpiCpp::Uint16Array;
// NOLINTEND(misc-unused-using-decls)

} // namespace ZOT
