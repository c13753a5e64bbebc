// The depth-and-normals picture: each mesh's view-space normal and linear depth.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec3 a_normal;
uniform mat4 u_model;
uniform mat4 u_view;
uniform mat4 u_projection;
out vec3 v_normal;
out float v_depth;
void main() {
  vec4 view = u_view * u_model * vec4(a_position, 1.0);
  v_normal = normalize(mat3(u_view * u_model) * a_normal);
  v_depth = -view.z;
  gl_Position = u_projection * view;
}
