// The sea's surface: wave normals roughened by two scrolling normal textures (faded out with
// distance), deep and shallow water colours, the sky reflected by Fresnel's law, the sun's
// glitter, foam on the crests, haze towards the horizon, and a soft shoulder on the highlights
// so that bright glitter stays coloured instead of clipping to white. With SEA_VERTEX_LIT
// (the Low quality) the vertex shader has shaded the sea and this only spreads its colours.
#ifdef SEA_VERTEX_LIT
in vec3 v_colour;
out vec4 o_color;
void main() { o_color = vec4(v_colour, 1.0); }
#else
in vec3 v_world;
in vec3 v_wave_normal;
in float v_crest;
in vec3 v_haze;         // the sky's horizon colour behind this point, and
in float v_haze_amount; // how much of it the distance lays over the sea
in float v_detail;      // 1 near, falling to 0 far away: how much the normal textures count
uniform mat4 u_view;
uniform sampler2D wv_NormalMap0;
uniform vec4 wv_NormalMap0_ST;
uniform sampler2D wv_NormalMap1;
uniform vec4 wv_NormalMap1_ST;
uniform sampler2D wv_FoamMap;
uniform vec4 wv_FoamMap_ST;
uniform sampler2D wv_SkyMap;         // the sky picture, zenith at its top
uniform vec4 wv_LightDir;            // towards the sun
uniform vec4 wv_SunColor;
uniform float wv_SunPow;             // sharpness of the sun's glitter
uniform float wv_FresnelPow;
uniform vec4 wv_DeepWaterColor;
uniform float wv_DeepWaterScalar;    // deep-water brightness for the sun's height
uniform vec4 wv_ShallowWaterColor;   // light through the crests
uniform float wv_NormalStrength;     // how much the normal textures roughen the waves
uniform float wv_FoamStrength;
uniform float wv_SeaLowDetail;       // 1: one normal texture and no foam (the Low quality)
out vec4 o_color;

vec3 sky(vec3 dir) {
  // The sky picture's lower part is the horizon, its top the zenith.
  float up = clamp(dir.y, 0.0, 1.0);
  return texture(wv_SkyMap, vec2(0.5 + 0.25 * dir.x, 0.97 - 0.9 * sqrt(up))).rgb;
}

// Above `knee` a channel bends smoothly towards 1 and never reaches it: highlights keep their hue.
vec3 shoulder(vec3 c) {
  const float knee = 0.78;
  vec3 over = max(c - knee, 0.0);
  return min(c, vec3(knee)) + (1.0 - knee) * (1.0 - exp(-over / (1.0 - knee)));
}

void main() {
  vec3 cam = -transpose(mat3(u_view)) * u_view[3].xyz;
  vec3 V = normalize(cam - v_world);
  vec3 N = v_wave_normal;
  if (v_detail > 0.02) {
    // Near sea: ripples from the normal textures (mipmapped, so the far ones do not sparkle).
    vec2 uv0 = v_world.xz * wv_NormalMap0_ST.xy + wv_NormalMap0_ST.zw;
    vec2 detail = texture(wv_NormalMap0, uv0).xy * 2.0 - 1.0;
    if (wv_SeaLowDetail < 0.5) {
      vec2 uv1 = v_world.xz * wv_NormalMap1_ST.xy + wv_NormalMap1_ST.zw;
      detail += texture(wv_NormalMap1, uv1).xy * 2.0 - 1.0;
    } else {
      detail *= 1.6;
    }
    N = normalize(N + vec3(detail.x, 0.0, detail.y) * wv_NormalStrength * v_detail);
  }
  vec3 L = normalize(wv_LightDir.xyz);
  vec3 R = reflect(-V, N);
  R.y = abs(R.y);

  float facing = clamp(dot(N, V), 0.0, 1.0);
  float fresnel = 0.04 + 0.96 * pow(1.0 - facing, wv_FresnelPow);
  // Deep water darkens where the view looks straight down into it.
  vec3 deep = wv_DeepWaterColor.rgb * wv_DeepWaterScalar * (0.65 + 0.35 * (1.0 - facing));
  vec3 body = mix(deep, wv_ShallowWaterColor.rgb * wv_DeepWaterScalar, clamp(v_crest * v_crest, 0.0, 1.0) * 0.5);
  body *= 0.6 + 0.5 * max(dot(N, L), 0.0) * max(L.y, 0.15);
  vec3 colour = mix(body, sky(R), fresnel);
  // A broader glitter spreads the same light: normalised to the noon sun's sharpness of 600,
  // so the dull moon of a night sky does not light the whole sea.
  float spread = (wv_SunPow + 8.0) / 608.0;
  float glitter = pow(max(dot(R, L), 0.0), wv_SunPow) * step(0.0, L.y) * spread;
  // Compressed, so that where the ripples face the sun over a wide patch it stays a bright
  // glitter of the sun's colour instead of a flat white blotch.
  colour += wv_SunColor.rgb * (0.8 * glitter / (0.35 + glitter));

  if (wv_SeaLowDetail < 0.5 && v_crest > 0.62) {
    vec2 foam_uv = v_world.xz * wv_FoamMap_ST.xy + wv_FoamMap_ST.zw;
    float foam = texture(wv_FoamMap, foam_uv).r * smoothstep(0.62, 1.0, v_crest) * wv_FoamStrength;
    colour = mix(colour, vec3(0.92, 0.95, 0.97) * (0.5 + 0.5 * max(L.y, 0.2)), clamp(foam, 0.0, 1.0));
  }

  colour = mix(shoulder(colour), v_haze, v_haze_amount);
  o_color = vec4(colour, 1.0);
}
#endif
