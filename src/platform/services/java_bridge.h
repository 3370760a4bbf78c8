#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lanternfall {

/// A reference to a class or an object on the Java side, to be released when done with. 0 is null.
struct JavaRef {
    int Id = 0;

    bool operator==(const JavaRef&) const = default;
};

using JavaValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, std::string, JavaRef>;
using JavaArguments = std::vector<JavaValue>;

/// Calls into a phone's Java classes by name.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    virtual JavaRef FindClass(std::string_view name) = 0;
    virtual JavaRef NewObject(std::string_view className, const JavaArguments& arguments) = 0;
    virtual JavaValue CallStatic(JavaRef javaClass, std::string_view method,
                                 const JavaArguments& arguments) = 0;
    virtual JavaRef GetStaticObject(JavaRef javaClass, std::string_view field) = 0;
    virtual void SetStatic(JavaRef javaClass, std::string_view field, const JavaValue& value) = 0;
    virtual void ClearException() = 0;
    virtual void Release(JavaRef reference) = 0;
};

}  // namespace lanternfall
