// The data types of CMPI 2.0 that this project uses, under the standard's names.
#pragma once

extern "C" {

using CMPIBoolean = unsigned char;
using CMPIChar16 = unsigned short;
using CMPIUint8 = unsigned char;
using CMPIUint16 = unsigned short;
using CMPIUint32 = unsigned int;
using CMPIUint64 = unsigned long long;
using CMPISint8 = signed char;
using CMPISint16 = short;
using CMPISint32 = int;
using CMPISint64 = long long;
using CMPIReal32 = float;
using CMPIReal64 = double;

using CMPIType = unsigned short;
using CMPIValueState = unsigned short;
using CMPICount = unsigned int;
using CMPIFlags = unsigned int;

inline constexpr int CMPICurrentVersion = 200;

inline constexpr CMPIType CMPI_null = 0;
inline constexpr CMPIType CMPI_boolean = 2;
inline constexpr CMPIType CMPI_char16 = 3;
inline constexpr CMPIType CMPI_real32 = 8;
inline constexpr CMPIType CMPI_real64 = 12;
// In the integer codes, each step of 0x10 doubles the width, and 0x40 marks the signed ones: 0x90
// is uint16 and 0xD0 is sint16.
inline constexpr CMPIType CMPI_uint8 = 0x80;
inline constexpr CMPIType CMPI_uint16 = 0x90;
inline constexpr CMPIType CMPI_uint32 = 0xA0;
inline constexpr CMPIType CMPI_uint64 = 0xB0;
inline constexpr CMPIType CMPI_sint8 = 0xC0;
inline constexpr CMPIType CMPI_sint16 = 0xD0;
inline constexpr CMPIType CMPI_sint32 = 0xE0;
inline constexpr CMPIType CMPI_sint64 = 0xF0;
inline constexpr CMPIType CMPI_instance = 0x1000;
inline constexpr CMPIType CMPI_ref = 0x1100;
// A CMPI_string value is an object in `string`, whereas CMPI_chars is a plain C string in `chars`.
// Mixing them up makes the reader follow the wrong kind of pointer.
inline constexpr CMPIType CMPI_string = 0x1600;
inline constexpr CMPIType CMPI_chars = 0x1700;
inline constexpr CMPIType CMPI_dateTime = 0x1800;
inline constexpr CMPIType CMPI_ptr = 0x1900;
// A bit to be combined with the element's code, which no element code here uses itself. An array
// of uint16 is 0x2000 | 0x90 = 0x2090.
inline constexpr CMPIType CMPI_ARRAY = 0x2000;
inline constexpr CMPIType CMPI_uint16A = CMPI_ARRAY | CMPI_uint16;
inline constexpr CMPIType CMPI_stringA = CMPI_ARRAY | CMPI_string;

// Apart from the good value, which is zero, each state is a bit of its own, so test for one with &
// and for a good value by comparing with zero.
inline constexpr CMPIValueState CMPI_goodValue = 0;
inline constexpr CMPIValueState CMPI_nullValue = 0x100;
inline constexpr CMPIValueState CMPI_keyValue = 0x200;
inline constexpr CMPIValueState CMPI_notFound = 0x400;
inline constexpr CMPIValueState CMPI_badValue = 0x8000;

// Bits that are combined with |: deep inheritance with qualifiers is 2 | 4 = 6.
inline constexpr CMPIFlags CMPI_FLAG_LocalOnly = 1;
inline constexpr CMPIFlags CMPI_FLAG_DeepInheritance = 2;
inline constexpr CMPIFlags CMPI_FLAG_IncludeQualifiers = 4;
inline constexpr CMPIFlags CMPI_FLAG_IncludeClassOrigin = 8;

// Names under which a context's entries are looked up with `getEntry`. The text is the key, so it
// must stay as it is, letter for letter.
inline constexpr const char* CMPIInitNameSpace = "CMPIInitNameSpace";
inline constexpr const char* CMPIPrincipal = "CMPIPrincipal";
inline constexpr const char* CMPIInvocationFlags = "CMPIInvocationFlags";

// The fixed underlying type keeps this at 4 bytes and lets it hold a code that is not listed,
// should a broker return one.
enum CMPIrc : int {
    CMPI_RC_OK = 0,
    CMPI_RC_ERR_FAILED = 1,
    CMPI_RC_ERR_ACCESS_DENIED = 2,
    CMPI_RC_ERR_INVALID_NAMESPACE = 3,
    CMPI_RC_ERR_INVALID_PARAMETER = 4,
    CMPI_RC_ERR_INVALID_CLASS = 5,
    CMPI_RC_ERR_NOT_FOUND = 6,
    CMPI_RC_ERR_NOT_SUPPORTED = 7,
    CMPI_RC_ERR_CLASS_HAS_CHILDREN = 8,
    CMPI_RC_ERR_CLASS_HAS_INSTANCES = 9,
    CMPI_RC_ERR_INVALID_SUPERCLASS = 10,
    CMPI_RC_ERR_ALREADY_EXISTS = 11,
    CMPI_RC_ERR_NO_SUCH_PROPERTY = 12,
    CMPI_RC_ERR_TYPE_MISMATCH = 13,
    CMPI_RC_ERR_QUERY_LANGUAGE_NOT_SUPPORTED = 14,
    CMPI_RC_ERR_INVALID_QUERY = 15,
    CMPI_RC_ERR_METHOD_NOT_AVAILABLE = 16,
    CMPI_RC_ERR_METHOD_NOT_FOUND = 17,
    CMPI_RC_DO_NOT_UNLOAD = 50,
    CMPI_RC_NEVER_UNLOAD = 51,
    CMPI_RC_ERR_INVALID_HANDLE = 60,
    CMPI_RC_ERR_INVALID_DATA_TYPE = 61,
    CMPI_RC_ERROR_SYSTEM = 100,
    CMPI_RC_ERROR = 200,
};

// Names are enough here, as the value only holds pointers to these. The function tables complete
// all but CMPISelectExp, which is only ever passed along.
struct CMPIArgs;
struct CMPIArray;
struct CMPIBroker;
struct CMPIContext;
struct CMPIDateTime;
struct CMPIEnumeration;
struct CMPIInstance;
struct CMPIObjectPath;
struct CMPIResult;
struct CMPISelectExp;
struct CMPIString;

// `msg` may be null even when `rc` reports an error.
struct CMPIStatus {
    CMPIrc rc;
    CMPIString* msg;
};

struct CMPIValuePtr {
    void* ptr;
    CMPICount length;
};

// Nothing in the union tells which member is set. Read only the one that the accompanying CMPIType
// names.
union CMPIValue {
    CMPIUint64 uint64;
    CMPIUint32 uint32;
    CMPIUint16 uint16;
    CMPIUint8 uint8;
    CMPISint64 sint64;
    CMPISint32 sint32;
    CMPISint16 sint16;
    CMPISint8 sint8;
    CMPIReal64 real64;
    CMPIReal32 real32;
    CMPIBoolean boolean;
    CMPIChar16 char16;
    CMPIInstance* inst;
    CMPIObjectPath* ref;
    CMPIString* string;
    char* chars;
    CMPIDateTime* dateTime;
    CMPIArray* array;
    CMPIValuePtr dataPtr; // Unused, but gives the union its size on x86-64.
};

// Look at `state` and `type` before `value`: a null or missing value may leave the union without
// anything usable.
struct CMPIData {
    CMPIType type;
    CMPIValueState state;
    CMPIValue value;
};

} // extern "C"
