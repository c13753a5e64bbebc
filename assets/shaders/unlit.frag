// Meshes without lighting: the main texture tinted by _Color.
in vec2 v_uv;
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 o_color;
void main() {
  o_color = texture(_MainTex, v_uv) * _Color;
}
