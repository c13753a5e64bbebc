// Meshes lit by one directional light: world normal and the main texture's tiling and offset.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec3 a_normal;
uniform mat4 u_model;
uniform mat4 u_view;
uniform mat4 u_projection;
uniform vec4 _MainTex_ST;
out vec2 v_uv;
out vec3 v_normal_world;
void main() {
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
  v_normal_world = normalize(mat3(u_model) * a_normal);
  gl_Position = u_projection * u_view * u_model * vec4(a_position, 1.0);
}
