// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
x// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
'// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
U// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
A// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
F// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
"// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
"// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
k// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
k// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
!// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
"// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
"// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
A// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
"// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
P// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
"// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
k// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
S// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
'// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
3// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
A// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
x// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
-// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
#// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
#// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
<// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
>// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
#// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
<// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
>// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
#// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
<// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
>// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
#// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
<// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
>// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
#// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
<// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
>// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
#// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
<// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
>// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
{// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
A// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
F// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
{// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
C// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
"// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
N// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
A// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
M// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
E// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
X// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
X// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
X// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
X// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
X// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
X// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
X// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
X// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
"// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
N// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
A// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
M// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
E// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
'// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
X// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
'// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
C// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
R// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
E// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
A// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
T// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
|// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
E// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
X// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
C// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
L// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
|// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
N// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
F// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
L// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
L// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
W// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
|// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
C// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
L// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
E// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
X// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
E// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
C// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
0// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
6// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
6// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
6// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
k// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
T// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
x// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
C// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
k// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
x// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
A// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
F// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
R// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
~// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
A// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
F// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
A// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
F// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
A// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
F// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
&// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
=// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
A// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
F// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
&// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
=// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
A// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
F// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
&// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
=// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
F// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
{// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
>// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
=// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
0// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
&// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
&// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
}// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
&// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
{// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
}// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
&// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
{// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
}// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
A// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
`// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
x// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
`// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
R// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
x// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
`// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
`// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
`// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
x// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
`// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
z// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
6// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
4// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
x// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
B// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
x// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
6// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
4// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
z// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
{// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
z// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
}// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
W// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
F// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
G// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
W// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
"// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
P// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
"// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
"// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
N// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
"// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
"// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
F// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
"// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
'// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
-// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
z// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
S// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
I// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
G// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
X// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
F// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
S// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
Z// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
"// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
"// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
E// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
&// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
{// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
}// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
<// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
A// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
F// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
*// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
>// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
&// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
*// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
=// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
-// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
1// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
<// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
>// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
6// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
4// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
z// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
=// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
0// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
=// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
=// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
}// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
C// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
`// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
`// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
k// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
x// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
`// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
`// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
"// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
N// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
A// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
M// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
E// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
R// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
E// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
A// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
S// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
N// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
"// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
N// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
A// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
M// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
E// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
'// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
<// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
A// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
O// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
u// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
F// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
*// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
>// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
&// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
I// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
S// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
I// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
G// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
X// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
F// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
S// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
Z// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
S// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
I// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
G// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
P// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
I// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
P// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
E// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
-// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
z// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
E// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
F// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
B// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
I// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
G// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
,// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
E// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
P// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
I// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
P// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
E// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
k// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
h// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
b// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
y// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
f// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
F// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
'// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
.// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
w// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
i// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
g// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
_// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
(// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
)// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
;// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
}// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
/// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
n// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
m// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
p// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
c// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
e// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
 // practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
d// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
v// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
r// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
a// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
:// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
t// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
o// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
l// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
s// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).

// practice). On failure all temporary files are removed, the file that failed has its error()
// set, and `error` holds "NAME: REASON" for it (NAME its target's path).
