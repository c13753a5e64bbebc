// Caustics over a camera picture: the two scrolling patterns, multiplied, light the surfaces
// under the water that face up, by the sun's height, fading with depth. The world position
// comes from the depth-and-normals picture and the inverse view-projection.
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthNormalsTexture;
uniform sampler2D wv_Pattern0;
uniform vec4 wv_Pattern0_ST;
uniform sampler2D wv_Pattern1;
uniform vec4 wv_Pattern1_ST;
uniform vec4 wv_ViewSpaceUpDir;
uniform float wv_ZenithScalar;
uniform mat4 wv_InvViewProj;
uniform float wv_CausticsStrength;  // brightness of the light lines
uniform float wv_CausticsWaterLevel;  // world height of the sea's base
uniform float wv_CausticsFadeDepth;   // metres below it at which they are gone
uniform vec4 wv_CameraClip;           // the camera's near and far distances
out vec4 o_color;

void main() {
  vec4 scene = texture(_MainTex, v_uv);
  vec4 dn = texture(_CameraDepthNormalsTexture, v_uv);
  float depth01 = dn.b + dn.a / 255.0;
  if (depth01 >= 0.999) {
    o_color = scene;
    return;
  }
  vec2 nxy = dn.rg * 2.0 - 1.0;
  vec3 n = vec3(nxy, sqrt(max(0.0, 1.0 - dot(nxy, nxy))));
  float facing_up = max(0.0, dot(n, wv_ViewSpaceUpDir.xyz));
  vec4 near_p = wv_InvViewProj * vec4(v_uv * 2.0 - 1.0, -1.0, 1.0);
  vec4 far_p = wv_InvViewProj * vec4(v_uv * 2.0 - 1.0, 1.0, 1.0);
  // View depth runs linearly from the near point (near) to the far point (far) along the ray.
  float depth = depth01 * wv_CameraClip.y;
  float t = clamp((depth - wv_CameraClip.x) / max(wv_CameraClip.y - wv_CameraClip.x, 1e-3), 0.0, 1.0);
  vec3 world = mix(near_p.xyz / near_p.w, far_p.xyz / far_p.w, t);
  float below = wv_CausticsWaterLevel - world.y;
  float under = smoothstep(0.05, 0.3, below) * (1.0 - clamp(below / max(wv_CausticsFadeDepth, 1e-3), 0.0, 1.0));
  float c0 = texture(wv_Pattern0, world.xz * wv_Pattern0_ST.xy + wv_Pattern0_ST.zw).r;
  float c1 = texture(wv_Pattern1, world.xz * wv_Pattern1_ST.xy + wv_Pattern1_ST.zw).r;
  float light = min(c0, c1) * wv_CausticsStrength * wv_ZenithScalar * facing_up * under;
  o_color = vec4(scene.rgb * (1.0 + light) + vec3(light) * 0.15, scene.a);
}
