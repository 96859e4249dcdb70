/*
 * Turns a `Graph` into bytes that `Read` can take back. One counter hands out the ids as objects
 * are met, so the header can name the root before its record is written. An instance or array that
 * a value refers to is normally just named and put in `pending_`, which `Run` works off, so long
 * chains of references do not deepen the call stack. The first instance of a class carries its
 * description, and later ones point back to that instance by id.
 */
#include <queue>

#include "nrbf/graph.hpp"
#include "nrbf/wire.hpp"

namespace parapet::nrbf {
namespace {

// Writes the root, then each object in the order in which it was first referred to. Strings and value types
// are written in place.
class Writer {
public:
    explicit Writer(const Graph& graph)
        : graph_(graph), objectIds_(graph.Objects.size()), classIds_(graph.Classes.size()) {}

    std::string Run() {
        Put(RecordType::SerializedStreamHeader);
        // The root gets id 1 and is the first in the queue. The library, if there is one, then
        // takes id 2 from the same counter.
        Put(Enqueue(graph_.Root));
        Put(kNoHeaders);
        Put(kMajorVersion);
        Put(kMinorVersion);

        if (!graph_.Library.empty()) {
            libraryId_ = ++lastId_;
            Put(RecordType::BinaryLibrary);
            Put(libraryId_);
            PutString(graph_.Library);
        }

        // Writing the front object can add more at the back. It is popped only afterwards, and the
        // loop ends once no object has named a new one.
        for (; !pending_.empty(); pending_.pop())
            PutObject(pending_.front());
        Put(RecordType::MessageEnd);
        return std::move(bytes_);
    }

private:
    template <class T>
    void Put(T value) {
        // An enum with a `std::uint8_t` base takes one byte and a `std::int32_t` four, so the
        // argument's type decides the layout.
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
    }

    void PutCount(std::size_t count) { Put(static_cast<std::int32_t>(count)); }

    void PutString(std::string_view text) {
        std::size_t length = text.size();
        // A length of 300 gives 0xAC, its low seven bits with the top bit set, and then 300 >> 7 =
        // 2. An empty text gives the single byte 0.
        for (; length >= kMoreLengthBytes; length >>= kLengthBits)
            Put(static_cast<std::uint8_t>(length | kMoreLengthBytes));
        Put(static_cast<std::uint8_t>(length));
        bytes_ += text;
    }

    // What follows a type's kind in the stream.
    void PutTypeDetails(const Type& type) {
        if (type.Kind == TypeKind::Primitive || type.Kind == TypeKind::PrimitiveArray)
            Put(type.Element);
        if (type.Kind == TypeKind::SystemClass || type.Kind == TypeKind::Class)
            PutString(type.ClassName);
        if (type.Kind == TypeKind::Class)
            Put(libraryId_);
    }

    std::int32_t Enqueue(Reference reference) {
        pending_.push(reference);
        // The id is set here and not when the object is written, so a second reference finds it
        // and does not queue the object again.
        return objectIds_[reference.Index] = ++lastId_;
    }

    void PutValue(const Value& value) {
        std::visit([this](auto held) { PutHeld(held); }, value);
    }

    // The overloads for `Null` and `Reference` win over this template, which leaves it the plain
    // numbers and the boolean.
    void PutHeld(auto primitive) { Put(primitive); }
    void PutHeld(Null) { Put(RecordType::ObjectNull); }

    void PutHeld(Reference reference) {
        const Object& object = graph_.Objects[reference.Index];
        const auto* instance = std::get_if<Instance>(&object);
        std::int32_t& id = objectIds_[reference.Index];

        if (instance && graph_.Classes[instance->ClassIndex].IsValueType) {
            // Nothing can refer to a value, and the format marks that with a negative id.
            PutRecord(-++lastId_, *instance);
        } else if (id == 0 && std::holds_alternative<std::string>(object)) {
            // The id is kept, so the text is written out once and further mentions become
            // references to it. A string that is the root already has its id and never comes this
            // way.
            id = ++lastId_;
            PutObject(reference);
        } else {
            Put(RecordType::MemberReference);
            Put(id != 0 ? id : Enqueue(reference));
        }
    }

    void PutObject(Reference reference) {
        std::visit([&](const auto& object) { PutRecord(objectIds_[reference.Index], object); },
                   graph_.Objects[reference.Index]);
    }

    void PutRecord(std::int32_t id, const std::string& text) {
        Put(RecordType::BinaryObjectString);
        Put(id);
        PutString(text);
    }

    void PutRecord(std::int32_t id, const Instance& instance) {
        // This reference stays good while the values below recurse, because `classIds_` got its
        // full size in the constructor.
        std::int32_t& firstOfClass = classIds_[instance.ClassIndex];
        if (firstOfClass == 0) {
            // Set before the values are written, so that an instance of the same class among them
            // refers back. For a value type the id kept here is negative.
            firstOfClass = id;
            PutClass(id, graph_.Classes[instance.ClassIndex]);
        } else {
            Put(RecordType::ClassWithId);
            Put(id);
            Put(firstOfClass);
        }
        for (const Value& value : instance.Values)
            PutValue(value);
    }

    void PutClass(std::int32_t id, const Class& type) {
        Put(type.IsSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
        Put(id);
        PutString(type.Name);
        PutCount(type.Members.size());
        for (const Member& member : type.Members)
            PutString(member.Name);
        for (const Member& member : type.Members)
            Put(member.DeclaredType.Kind);
        for (const Member& member : type.Members)
            PutTypeDetails(member.DeclaredType);
        if (!type.IsSystem)
            Put(libraryId_);
    }

    void PutRecord(std::int32_t id, const Array& array) {
        const bool isSingle = array.Lengths.size() == 1;
        // The short record holds just a length and a primitive type. Other arrays need the general
        // one, which also gives shape, rank and kind of element; `TakeArrayShape` reads its fields
        // in this same order.
        const bool isPlain = isSingle && array.ElementType.Kind == TypeKind::Primitive;
        Put(isPlain ? RecordType::ArraySinglePrimitive : RecordType::BinaryArray);
        Put(id);
        if (!isPlain) {
            Put(isSingle ? ArrayShape::Single : ArrayShape::Rectangular);
            PutCount(array.Lengths.size());
        }
        for (std::size_t length : array.Lengths)
            PutCount(length);
        if (!isPlain)
            Put(array.ElementType.Kind);
        PutTypeDetails(array.ElementType);
        for (const Value& value : array.Values)
            PutValue(value);
    }

    const Graph& graph_;
    std::vector<std::int32_t> objectIds_;  // 0 until the object is first met.
    std::vector<std::int32_t> classIds_;   // The id of the instance that carried the class's description.
    std::queue<Reference> pending_;
    std::int32_t lastId_ = 0;
    std::int32_t libraryId_ = 0;
    std::string bytes_;
};

}  // namespace

std::string Write(const Graph& graph) {
    return Writer(graph).Run();
}

}  // namespace parapet::nrbf
