#pragma once

// How each C++ type is described as a `FieldType`. Included by fields.h alone.
namespace Quorvane {
namespace FieldTypes {

template <class T>
struct Shape {
    static constexpr bool isList = false, isShared = false, isReference = false;
};

template <class T>
struct Shape<std::vector<T>> : Shape<void> {
    static constexpr bool isList = true;
};

template <class T>
struct Shape<std::shared_ptr<T>> : Shape<void> {
    static constexpr bool isShared = true;
    using Target = T;
};

template <class T>
struct Shape<Ref<T>> : Shape<void> {
    static constexpr bool isReference = true;
    using Target = T;
};

template <class T>
T& Cast(void* address) {
    return *static_cast<T*>(address);
}

template <class T>
constexpr std::optional<FieldKind> kPlainKind = std::nullopt;
template <>
inline constexpr std::optional<FieldKind> kPlainKind<bool> = FieldKind::Bool;
template <>
inline constexpr std::optional<FieldKind> kPlainKind<int> = FieldKind::Int;
template <>
inline constexpr std::optional<FieldKind> kPlainKind<std::int64_t> = FieldKind::Long;
template <>
inline constexpr std::optional<FieldKind> kPlainKind<float> = FieldKind::Float;
template <>
inline constexpr std::optional<FieldKind> kPlainKind<double> = FieldKind::Double;
template <>
inline constexpr std::optional<FieldKind> kPlainKind<std::string> = FieldKind::String;
template <>
inline constexpr std::optional<FieldKind> kPlainKind<Vec2> = FieldKind::Vec2;
template <>
inline constexpr std::optional<FieldKind> kPlainKind<Vec3> = FieldKind::Vec3;
template <>
inline constexpr std::optional<FieldKind> kPlainKind<Vec4> = FieldKind::Vec4;
template <>
inline constexpr std::optional<FieldKind> kPlainKind<Color> = FieldKind::Color;

template <class T>
const FieldType& TypeOf();

template <class T>
constexpr void DescribeEnum(FieldType& type) {
    static_assert(sizeof(T) == sizeof(int), "an enumeration in a field list must be of the size of an int");
    type.kind = FieldKind::Enum;
    if constexpr (requires { NamesOfEnum(T{}); })
        type.enumNames = []() -> const EnumNames& { return NamesOfEnum(T{}); };
}

template <class T>
constexpr void DescribeList(FieldType& type) {
    type.kind = FieldKind::List;
    type.size = [](void* list) { return Cast<T>(list).size(); };
    type.resize = [](void* list, size_t size) { Cast<T>(list).resize(size); };
    type.element = [](void* list, size_t index) { return FieldOf(Cast<T>(list)[index]); };
}

template <class Target>
constexpr void DescribeReference(FieldType& type) {
    type.kind = FieldKind::Reference;
    type.referenced = [](void* reference) -> Object* { return Cast<Ref<Target>>(reference).Get(); };
    type.refer = [](void* reference, Object* target) {
        return static_cast<bool>(Cast<Ref<Target>>(reference) = dynamic_cast<Target*>(target));
    };
}

template <class Target>
constexpr void DescribeShared(FieldType& type) {
    using Pointer = std::shared_ptr<Target>;
    if constexpr (std::is_base_of_v<Asset, Target>) {
        type.kind = FieldKind::Asset;
        type.assetKind = Target::kAssetKind;
        type.setAsset = [](void* pointer, const std::shared_ptr<Asset>& asset) {
            Cast<Pointer>(pointer) = std::dynamic_pointer_cast<Target>(asset);
        };
    } else {
        type.kind = FieldKind::SharedRecord;
        type.sharedRecord = [](void* pointer) { return Field{Cast<Pointer>(pointer).get(), &TypeOf<Target>()}; };
        type.newRecord = [](std::shared_ptr<void>& owner, void* pointerToSet) {
            const Pointer record = std::make_shared<Target>();
            owner = record;
            if (pointerToSet)
                Cast<Pointer>(pointerToSet) = record;
            return FieldOf(*record);
        };
    }
}

template <class T>
constexpr FieldType Describe() {
    FieldType type{};
    constexpr bool isParsed = requires { T::FromText(std::string_view{}); };
    constexpr bool isRecord = !isParsed && requires(T& record, FieldList& list) { record.ListFields(list); };
    if constexpr (!isRecord && !Shape<T>::isList)
        type.assign = [](void* to, const void* from) { Cast<T>(to) = *static_cast<const T*>(from); };

    if constexpr (kPlainKind<T>.has_value()) {
        type.kind = *kPlainKind<T>;
    } else if constexpr (std::is_enum_v<T>) {
        DescribeEnum<T>(type);
    } else if constexpr (Shape<T>::isList) {
        DescribeList<T>(type);
    } else if constexpr (Shape<T>::isReference) {
        DescribeReference<typename Shape<T>::Target>(type);
    } else if constexpr (Shape<T>::isShared) {
        DescribeShared<typename Shape<T>::Target>(type);
    } else if constexpr (isParsed) {
        type.kind = FieldKind::Parsed;
        type.parse = [](void* value, std::string_view text) { Cast<T>(value) = T::FromText(text); };
    } else {
        static_assert(isRecord, "this type cannot be a field: see FieldKind");
        type.kind = FieldKind::Record;
        type.listFields = [](void* record, FieldList& fields) { Cast<T>(record).ListFields(fields); };
        if constexpr (requires(T& record, FieldList& list) { record.ListCounts(list); })
            type.listCounts = [](void* record, FieldList& fields) { Cast<T>(record).ListCounts(fields); };
        if constexpr (requires(T& record) { record.OnRead(); })
            type.onRead = [](void* record) { Cast<T>(record).OnRead(); };
    }
    return type;
}

template <class T>
const FieldType& TypeOf() {
    static const FieldType type = Describe<T>();
    return type;
}

} // namespace FieldTypes

template <class T>
Field FieldOf(T& value) {
    using Plain = std::remove_const_t<T>;
    return {const_cast<Plain*>(&value), &FieldTypes::TypeOf<Plain>()};
}

} // namespace Quorvane
