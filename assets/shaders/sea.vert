// The sea's projected grid: each grid vertex (x, y in 0..1) is placed on the base plane by
// interpolating the four projector corner values (perspective-correct: the corners carry the
// division by projected depth), lifted by the same wave sum as Ocean::GetHeightAt, and drawn
// with the camera's matrices. Also the vertex shader of the sea's depth-and-normals picture.
// With SEA_VERTEX_LIT (the Low quality) it also shades each vertex, from the waves' normal
// alone, and the fragment shader only spreads those colours.
layout(location = 0) in vec3 a_position;
uniform mat4 u_view;
uniform mat4 wv_Proj;
uniform mat4 wv_InvView;
uniform vec4 wv_QkCorner0;
uniform vec4 wv_QkCorner1;
uniform vec4 wv_QkCorner2;
uniform vec4 wv_QkCorner3;
uniform float wv_OceanPosition;
uniform vec4 wv_WaveScales;
uniform vec4 wv_WaveExponents;
uniform vec4 wv_WaveOffsets;
uniform vec4 wv_WaveDirection01;
uniform vec4 wv_WaveDirection23;
uniform vec4 wv_WaveConstants;
uniform vec4 wv_WaveDerivativeConstants;
uniform sampler2D wv_SkyMap;    // the sky picture: its horizon colour is the haze
uniform float wv_HazeDistance;  // metres at which the sea has faded half into the sky's haze
uniform float wv_DetailDistance; // metres at which the normal textures count half (unset: 100)
out vec3 v_world;       // world position on the waves
out vec3 v_wave_normal; // world normal of the wave sum
out float v_crest;      // 0 at the base, 1 at the highest possible crest
out vec3 v_normal;      // view-space normal (depth-and-normals picture)
out float v_depth;      // view-space depth (depth-and-normals picture)
out vec3 v_haze;        // the sky's horizon colour behind the point
out float v_haze_amount;
out float v_detail;     // weight of the normal textures: 1 near, 0 far
#ifdef SEA_VERTEX_LIT
uniform vec4 wv_LightDir;
uniform vec4 wv_SunColor;
uniform float wv_SunPow;
uniform float wv_FresnelPow;
uniform vec4 wv_DeepWaterColor;
uniform float wv_DeepWaterScalar;
uniform vec4 wv_ShallowWaterColor;
out vec3 v_colour;      // the shaded sea at this vertex

// Reflection, body colour and a broad sun path from the wave normal: what sea.frag works out
// per pixel, without the ripples and the foam.
vec3 vertex_lit(vec3 N, vec3 V, float crest, vec3 haze, float haze_amount) {
  vec3 L = normalize(wv_LightDir.xyz);
  vec3 R = reflect(-V, N);
  R.y = abs(R.y);
  float facing = clamp(dot(N, V), 0.0, 1.0);
  float fresnel = 0.04 + 0.96 * pow(1.0 - facing, wv_FresnelPow);
  vec3 deep = wv_DeepWaterColor.rgb * wv_DeepWaterScalar * (0.65 + 0.35 * (1.0 - facing));
  vec3 body = mix(deep, wv_ShallowWaterColor.rgb * wv_DeepWaterScalar, clamp(crest * crest, 0.0, 1.0) * 0.5);
  body *= 0.6 + 0.5 * max(dot(N, L), 0.0) * max(L.y, 0.15);
  float up = clamp(R.y, 0.0, 1.0);
  vec3 sky = textureLod(wv_SkyMap, vec2(0.5 + 0.25 * R.x, 0.97 - 0.9 * sqrt(up)), 0.0).rgb;
  vec3 colour = mix(body, sky, fresnel);
  // A grid cell is wider than a glint: the sun's path is spread to what the cells can show,
  // and dimmed as it spreads, as the glints of the full shader average out over such a patch.
  float power = min(wv_SunPow, 48.0);
  float glitter = pow(max(dot(R, L), 0.0), power) * step(0.0, L.y) * 3.0 * (power + 8.0) / 608.0;
  colour += wv_SunColor.rgb * (0.8 * glitter / (0.35 + glitter));
  colour = min(colour, vec3(0.97));
  return mix(colour, haze, haze_amount);
}
#endif

void main() {
  vec2 uv = a_position.xy;
  vec4 q = mix(mix(wv_QkCorner0, wv_QkCorner1, uv.x), mix(wv_QkCorner3, wv_QkCorner2, uv.x), uv.y);
  vec3 world = (wv_InvView * vec4(q.xyz / q.w, 1.0)).xyz;
  vec2 p = world.xz;
  vec4 d = vec4(dot(wv_WaveDirection01.xy, p), dot(wv_WaveDirection01.zw, p), dot(wv_WaveDirection23.xy, p),
                dot(wv_WaveDirection23.zw, p));
  vec4 phase = (d + wv_WaveOffsets) * wv_WaveConstants;
  vec4 s = 0.5 * sin(phase) + 0.5;
  vec4 crest = wv_WaveScales * pow(s, wv_WaveExponents);
  world.y = wv_OceanPosition + crest.x + crest.y + crest.z + crest.w;
  // dh/dp = sum of D_i s_i^(e_i - 1) cos(phase_i) dir_i, D = 0.5 scale k exponent.
  vec4 slope = wv_WaveDerivativeConstants * pow(max(s, vec4(1e-6)), wv_WaveExponents - 1.0) * cos(phase);
  vec2 grad = slope.x * wv_WaveDirection01.xy + slope.y * wv_WaveDirection01.zw + slope.z * wv_WaveDirection23.xy +
              slope.w * wv_WaveDirection23.zw;
  v_wave_normal = normalize(vec3(-grad.x, 1.0, -grad.y));
  float top = dot(wv_WaveScales, vec4(1.0));
  v_crest = top > 0.0 ? (world.y - wv_OceanPosition) / top : 0.0;
  v_world = world;
  vec4 view = u_view * vec4(world, 1.0);
  v_normal = normalize(mat3(u_view) * v_wave_normal);
  v_depth = -view.z;
  // Haze and the fading of the ripples follow the distance, which changes slowly over a
  // grid cell: worked out per vertex, not per pixel.
  vec3 cam = -transpose(mat3(u_view)) * u_view[3].xyz;
  vec3 to_point = world - cam;
  float dist = length(to_point);
  float haze = dist / (dist + max(wv_HazeDistance, 1e-3));
  v_haze_amount = haze * haze;
  float side = dist > 0.0 ? to_point.x / dist : 0.0;
  v_haze = textureLod(wv_SkyMap, vec2(0.5 + 0.25 * side, 0.97), 0.0).rgb;
  float detail = 1.0 / (1.0 + dist / (wv_DetailDistance > 0.0 ? wv_DetailDistance : 100.0));
  v_detail = clamp((detail - 0.1) / 0.9, 0.0, 1.0);
#ifdef SEA_VERTEX_LIT
  v_colour = vertex_lit(v_wave_normal, dist > 0.0 ? -to_point / dist : vec3(0.0, 1.0, 0.0), v_crest, v_haze,
                        v_haze_amount);
#endif
  gl_Position = wv_Proj * view;
}
