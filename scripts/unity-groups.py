#!/usr/bin/env python3
"""Puts the files that clash with their unity-batch neighbours into batches of their own.

Usage: scripts/unity-groups.py BUILD_DIR [--jobs N]

BUILD_DIR is a configured build without unity batches (its compile_commands.json
gives each file's command). The files listed in cmake/UnityAlone.cmake define
file-local names that a neighbour also defines, or open a namespace for the rest of
the file. Each target's listed files are grouped so that no two files in a group
clash: a group is checked by compiling it as one translation unit (syntax only), and
the files each error names are kept apart on the next try. The result goes to
cmake/UnityGroups.cmake; a file that clashes even alone stays out of every group.
"""
import concurrent.futures as cf
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MAX_GROUP = 16


def alone_files():
    text = open(os.path.join(ROOT, 'cmake/UnityAlone.cmake')).read()
    body = text[text.index('set(TAVRO_UNITY_ALONE'):]
    body = body[body.index('\n'):body.index(')')]
    return [l.strip() for l in body.splitlines() if l.strip() and not l.strip().startswith('#')]


def commands(build):
    out = {}
    cache = open(os.path.join(build, 'CMakeCache.txt')).read()
    src = re.search(r'^CMAKE_HOME_DIRECTORY:INTERNAL=(.*)$', cache, re.M).group(1)
    for e in json.load(open(os.path.join(build, 'compile_commands.json'))):
        f = os.path.relpath(e['file'], src)
        m = re.search(r'CMakeFiles/([^/]+)\.dir/', e['command'])
        out[f] = (m.group(1), e['command'], e['directory'])
    return out


def check(group, cmd, cwd):
    """Compiles the group as one unit; returns the list of error blocks (empty when clean)."""
    with tempfile.NamedTemporaryFile('w', suffix='.cxx', delete=False, dir='/tmp') as t:
        for f in group:
            t.write('#include "%s"\n' % os.path.join(ROOT, f))
        unit = t.name
    # Split as the shell would: a define such as -DTAVRO_SOURCE_DIR=\"...\" keeps its quotes
    # only through the shell's rules, and taken raw it breaks every group of its target.
    args = shlex.split(cmd)
    i = args.index('-c')
    args[i + 1] = unit
    j = args.index('-o')
    del args[j:j + 2]
    args = [a for a in args if a != '-fsanitize=address,undefined']
    args += ['-fsyntax-only', '-Wno-subobject-linkage', '-fmax-errors=50']
    r = subprocess.run(args, cwd=cwd, capture_output=True, text=True)
    os.unlink(unit)
    if r.returncode == 0:
        return []
    # A block is an error with the include chain before it and the notes after it.
    blocks, cur, chain = [], [], []
    for line in r.stderr.splitlines():
        if line.startswith('In file included from') or line.startswith('                 from'):
            chain.append(line)
        elif ' error: ' in line:
            if cur:
                blocks.append(cur)
            cur = chain + [line]
            chain = []
        elif cur:
            cur.append(line)
    if cur:
        blocks.append(cur)
    with open('/tmp/unity-groups-errors.txt', 'a') as log:
        for b in blocks:
            log.write('\n'.join(b[:12]) + '\n----\n')
    return blocks or [[r.stderr]]


def named_files(block, group):
    names = set()
    for line in block:
        # "In file included from /tmp/xyz.cxx:3": the group's third file.
        m = re.search(r'/tmp/tmp\w+\.cxx:(\d+)', line)
        if m and 0 < int(m.group(1)) <= len(group):
            names.add(group[int(m.group(1)) - 1])
        for f in group:
            if os.path.join(ROOT, f) + ':' in line:
                names.add(f)
    return names


def color(files, edges, solo):
    groups = []
    for f in files:
        if f in solo:
            continue
        for g in groups:
            if len(g) < MAX_GROUP and not any((f, o) in edges for o in g):
                g.append(f)
                break
        else:
            groups.append([f])
    return [g for g in groups if len(g) > 1]


def main():
    build = os.path.abspath(sys.argv[1])
    jobs = int(sys.argv[sys.argv.index('--jobs') + 1]) if '--jobs' in sys.argv else 2
    cmds = commands(build)
    if '--verify' in sys.argv:
        # Checks the groups written earlier against today's files.
        groups = {}
        for line in open(os.path.join(ROOT, 'cmake/UnityGroups.cmake')):
            parts = line.split()
            if len(parts) == 2 and parts[0] in cmds:
                groups.setdefault((cmds[parts[0]][0], parts[1]), []).append(parts[0])
        gs = list(groups.values())
        with cf.ThreadPoolExecutor(jobs) as ex:
            results = list(ex.map(lambda g: check(g, cmds[g[0]][1], cmds[g[0]][2]), gs))
        bad = [g for g, r in zip(gs, results) if r]
        for g in bad:
            print('clashes:', ' '.join(g), file=sys.stderr)
        print('%d groups, %d clash' % (len(gs), len(bad)), file=sys.stderr)
        sys.exit(1 if bad else 0)
    by_target = {}
    for f in alone_files():
        if f not in cmds:
            print('not built:', f, file=sys.stderr)
            continue
        ready = all(os.path.isdir(os.path.join(cmds[f][2], a[2:]))
                    for a in shlex.split(cmds[f][1]) if a.startswith('-I') and '_autogen' in a)
        if not ready:
            print('not generated yet:', f, file=sys.stderr)
            continue
        by_target.setdefault(cmds[f][0], []).append(f)
    edges, solo, passed = set(), set(), set()
    for rnd in range(12):
        todo = []
        for target, files in sorted(by_target.items()):
            for g in color(files, edges, solo):
                if tuple(g) not in passed:
                    todo.append((target, g))
        with cf.ThreadPoolExecutor(jobs) as ex:
            results = list(ex.map(lambda tg: check(tg[1], cmds[tg[1][0]][1], cmds[tg[1][0]][2]), todo))
        bad = 0
        for (target, g), blocks in zip(todo, results):
            if not blocks:
                passed.add(tuple(g))
                continue
            bad += 1
            if rnd == 11:
                # Still clashing: these files compile on their own.
                solo.update(g)
                continue
            for b in blocks:
                named = named_files(b, g)
                if len(named) >= 2:
                    for a in named:
                        for c in named:
                            if a != c:
                                edges.add((a, c))
                elif len(named) == 1:
                    # The error names one file only: keep it from every earlier
                    # file of its group, which is where the clashing name came from.
                    (a,) = named
                    others = g[:g.index(a)] or g[1:]
                    for c in others:
                        edges.add((a, c))
                        edges.add((c, a))
                elif not any(named_files(o, g) for o in blocks):
                    # Nothing in the errors says which file: keep them all apart.
                    for a in g:
                        solo.add(a)
        print('round %d: %d groups, %d failed, %d edges, %d solo' % (rnd, len(todo), bad, len(edges), len(solo)),
              file=sys.stderr)
        if bad == 0:
            break
    # A file kept apart because an error named it alone gets one more try in each
    # finished group of its target, one check per try.
    final = {t: color(fs, edges, solo) for t, fs in by_target.items()}
    tries = [(t, f, g) for t, fs in by_target.items() for f in fs if f in solo
             for g in final[t] if len(g) < MAX_GROUP]
    taken, tried = set(), {}
    for t, f, g in tries:
        if f in taken or tried.get(f, 0) >= 2:
            continue
        tried[f] = tried.get(f, 0) + 1
        if not check(g + [f], cmds[g[0]][1], cmds[g[0]][2]):
            g.append(f)
            taken.add(f)
    print('%d kept-apart files joined a group' % len(taken), file=sys.stderr)
    lines = ['# Generated by scripts/unity-groups.py: the files of UnityAlone.cmake, put in',
             '# batches whose files do not clash with each other. Regenerate after changing',
             '# a listed file\'s file-local names.',
             'set(TAVRO_UNITY_GROUPS']
    for target, files in sorted(by_target.items()):
        for k, g in enumerate(final[target]):
            for f in g:
                lines.append('  %s alone%d' % (f, k))
    lines.append(')')
    open(os.path.join(ROOT, 'cmake/UnityGroups.cmake'), 'w').write('\n'.join(lines) + '\n')
    grouped = sum(len(g) for gs in final.values() for g in gs)
    print('%d of %d listed files grouped' % (grouped, sum(len(v) for v in by_target.values())), file=sys.stderr)


if __name__ == '__main__':
    main()
