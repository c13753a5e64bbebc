// The depth-and-normals picture: rg = view-space normal xy * 0.5 + 0.5; ba = depth / far
// split into two 8-bit parts (high in b, low in a). Cleared to normal (0, 0), depth 1.
in vec3 v_normal;
in float v_depth;
uniform float u_far;
out vec4 o_color;
void main() {
  float d = clamp(v_depth / u_far, 0.0, 1.0 - 1.0 / 65536.0);
  vec2 enc = vec2(1.0, 255.0) * d;
  enc = fract(enc);
  enc.x -= enc.y / 255.0;
  vec3 n = normalize(v_normal);
  o_color = vec4(n.xy * 0.5 + 0.5, enc);
}
