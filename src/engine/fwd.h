#pragma once

#include <memory>

// The engine's classes, for headers that only hold references to them.
namespace lw {

class Behaviour;
class Component;
class ObjectPool;
class Picture;
class SceneObject;
using PicturePtr = std::shared_ptr<const Picture>;

// physics/, terrain/, paths/
class BoxCollider;
class CapsuleCollider;
class Collider;
class PathFinder;
class SphereCollider;
class Terrain;
class TerrainCollider;
class TerrainData;
struct RayHit;

// graphics/, animation/, particles/
class Animator;
class Camera;
class DentableMesh;
class ImageEffect;
class Light;
class MeshRenderer;
class ParticleSystem;
class Renderer;
class TextMesh;

// ui/
class Button;
class Canvas;
class Dropdown;
class Image;
class InputField;
class ListView;
class RawImage;
class Slider;
class Text;
class Toggle;

// audio/
class AudioSource;

} // namespace lw
