// Meshes lit by one directional light (_LightDir, towards the light) over an ambient share:
// the main texture tinted by _Color.
in vec2 v_uv;
in vec3 v_normal_world;
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _LightDir;
uniform float _Ambient;
out vec4 o_color;
void main() {
  vec3 n = normalize(v_normal_world);
  float diffuse = max(dot(n, normalize(_LightDir.xyz)), 0.0);
  vec4 base = texture(_MainTex, v_uv) * _Color;
  o_color = vec4(base.rgb * (_Ambient + (1.0 - _Ambient) * diffuse), base.a);
}
