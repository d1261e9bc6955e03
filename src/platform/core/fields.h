#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/enum_names.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

/// Lists a record's fields, once, for table rows, saves, XML content, cloning and look-up by name:
///
///     struct PItem {
///         int id = 0;
///         std::string name;
///         FIELDS(id, name)
///     };
///
/// A field's name is the member's, less a trailing underscore. See `FieldKind` for the types that it may have.
#define FIELDS(...)                                  \
    template <class List>                            \
    void ListFields(List& listOfFields) {            \
        listOfFields.Add(#__VA_ARGS__, __VA_ARGS__); \
    }

/// Names, beside `FIELDS`, the numbers of a record that can never be below 0, such as a balance. Reading a negative one
/// takes it as 0. They are of the types of `CountField`, or the record does not compile.
#define COUNTS(...)                                        \
    template <class List>                                  \
    void ListCounts(List& listOfFields) {                  \
        listOfFields.AddCounts(#__VA_ARGS__, __VA_ARGS__); \
    }

namespace Quorvane {

enum class FieldKind {
    Bool,
    Int,
    Long,
    Float,
    Double,
    String,
    Enum, ///< Of the size of an int; with `ENUM_NAMES`, content can name its values.
    Vec2,
    Vec3,
    Vec4,
    Color,
    Parsed,       ///< A class with `static T FromText(std::string_view)`, which throws on a bad text. Not for saves.
    Record,       ///< A class with `FIELDS`.
    SharedRecord, ///< A `shared_ptr` to one.
    List,         ///< A `vector` of any of these but bool.
    Reference,    ///< A `Ref` to a node or a component.
    Asset,        ///< A `shared_ptr` to a class with `ASSET_KIND`.
};

struct FieldType;
class FieldList;

/// The types of the numbers that `COUNTS` may name: those that reading takes as 0 when below it.
template <class T>
concept CountField = std::same_as<T, int> || std::same_as<T, std::int64_t> || std::same_as<T, float>;

/// A value of a type that is only known at run time.
struct Field {
    void* address = nullptr;
    const FieldType* type = nullptr;

    template <class T>
    T& As() const {
        return *static_cast<T*>(address);
    }
};

/// What can be done with a field. Only the operations of its kind are set.
struct FieldType {
    FieldKind kind;
    void (*assign)(void* to, const void* from);
    const EnumNames& (*enumNames)();
    void (*parse)(void* value, std::string_view text);
    void (*listFields)(void* record, FieldList& fields);
    void (*listCounts)(void* record, FieldList& fields); ///< Set for a record that has `COUNTS`.
    void (*onRead)(void* record);                        ///< Set for a record that has `OnRead()`.
    Field (*sharedRecord)(void* pointer);                ///< Its address is null when the pointer is.
    Field (*newRecord)(std::shared_ptr<void>& owner, void* pointerToSet);
    size_t (*size)(void* list);
    void (*resize)(void* list, size_t size);
    Field (*element)(void* list, size_t index);
    Object* (*referenced)(void* reference);
    bool (*refer)(void* reference, Object* target); ///< False when the target is of another class.
    std::string_view assetKind;
    void (*setAsset)(void* pointer, const std::shared_ptr<Asset>& asset);
};

template <class T>
Field FieldOf(T& value);

struct NamedField : Field {
    std::string_view name;
};

/// The fields of one object, in declared order.
class FieldList {
public:
    FieldList() = default;

    /// The fields of a field of the kind `Record`.
    explicit FieldList(Field record) { record.type->listFields(record.address, *this); }

    template <class... Values>
    void Add(std::string_view names, Values&... values) {
        const Field fields[] = {FieldOf(values)...};
        Append(names, fields, sizeof...(values));
    }

    template <class... Values>
    void AddCounts(std::string_view names, Values&... values) {
        static_assert((CountField<Values> && ...), "COUNTS names only fields of int, std::int64_t or float");
        Add(names, values...);
    }

    const NamedField* Find(std::string_view name) const;
    const NamedField& operator[](size_t index) const { return fields_[index]; }
    size_t size() const { return fields_.size(); }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

private:
    void Append(std::string_view names, const Field* fields, size_t count);

    std::vector<NamedField> fields_;
};

/// Sets a plain value, or a list of them separated by ";", from its text. Vectors are numbers separated by blanks (one
/// number serves every axis; a missing z is 0) and colours are "#RRGGBB" or "#RRGGBBAA". Throws when the text is unfit.
void ParseField(Field field, std::string_view text);

/// A plain value as text; empty for the other kinds.
std::string FieldText(Field field);

/// The field at a path such as "CurrentExhibition.RoomList.0.DoorState".
std::optional<Field> FindField(Field record, std::string_view path);

} // namespace Quorvane

#include "platform/core/field_types.h"
