// The original dialect's functions, its LIKE and its collation as objects of
// a server database, made by the data layer when it opens one. Each gives
// what the runtime's own function gives (sql_functions.cpp); a failure
// raises the runtime's error number as the state KVnnn. A body names the
// dialect's own functions with their schema (public.kv_fail_at): a dump is
// restored with no search path, and its indexes on them are made again
// there. A function given a search path of its own instead would no longer
// be written into the statement.
#include "platform/data/server.h"

namespace kelvaro::detail {

namespace {

// The one place the dialect's number is set. It goes out two ways: serverFunctionsVersion() hands
// it to the program, and serverFunctionsScript() writes it into the body of kv_dialect_version(),
// so a database that ran the script answers with the string of the build that ran it. An edit to
// the script that leaves this string as it was makes a database with the old functions and one
// with the new give the same answer. It lands between single quotes in the SQL, so it must hold no
// single quote itself.
constexpr const char* kVersion = "kelvaro-dialect-30";

// The order of the statements matters. The server checks the body of an SQL function with plain
// argument types as it is created, so what it calls must stand above it: kv_real_text before
// kv_join, cdbl before the clng of a text. kv_text may name kv_truth, made after it, because a
// body taking anyelement is only parsed then. A second run must pass too, hence OR REPLACE, IF NOT
// EXISTS, or a catalog lookup where the statement has neither form, as with CREATE OPERATOR.
// Worked values: cents(1.005) is 101, clng(2.5) is 2, calendar_day('1/1/1900') is 2, and the
// pattern a*[!0-9] becomes ^a.*[^0-9]$.
constexpr const char* kScript = R"SQL(
CREATE COLLATION IF NOT EXISTS kv_nocase (provider = icu, locale = 'und-u-ks-level2', deterministic = false);
-- The file's letter case: each character lower-cased on its own, one to one
-- (the C library's Unicode tables, as the file's engine folds: "İ" is "i",
-- "ß" stays), where the language library would turn "İ" into two
-- characters. A server without that locale keeps the language library's.
DO $$ BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_collation WHERE collname = 'kv_fold' AND collnamespace = 'public'::regnamespace) THEN
    BEGIN
      CREATE COLLATION public.kv_fold (provider = libc, locale = 'C.UTF-8');
    EXCEPTION WHEN OTHERS THEN
      CREATE COLLATION public.kv_fold FROM "und-x-icu";
    END;
  END IF;
END $$;

CREATE OR REPLACE FUNCTION kv_fail(number integer, message text) RETURNS text LANGUAGE plpgsql AS $$
BEGIN
  RAISE EXCEPTION USING ERRCODE = 'KV' || lpad(number::text, 3, '0'), MESSAGE = message;
END $$;

-- The per-row functions are plain SQL of one expression where they can be,
-- which the server writes into the statement instead of calling them a row
-- (and so also into an index made on one). Such a function is not declared
-- strict unless all its body is (the server inlines no other strict one),
-- nor may it call a volatile one: its errors come from kv_fail_at, given
-- the row's value, since the server works out a call on constants ahead
-- while it plans and would raise it where no row asks. Its cost is that of
-- a plain call: at a plpgsql function's a value holding it would count as
-- costly, and a function given that value more than once would stay a call.
CREATE OR REPLACE FUNCTION kv_fail_at(number integer, message text, v anyelement) RETURNS text LANGUAGE plpgsql
IMMUTABLE PARALLEL SAFE COST 1 AS $$
BEGIN
  RAISE EXCEPTION USING ERRCODE = 'KV' || lpad(number::text, 3, '0'), MESSAGE = message;
END $$;

-- LIKE with * ? # [list] [!list], without regard to case; % and _ are plain;
-- the pattern comes lower-cased. Every pattern gives a valid expression, as
-- every pattern is one on the file: a range whose ends are reversed holds
-- nothing, a list that holds nothing matches no character ([!list] of it any
-- one); an ASCII sign is escaped, any other character stands for itself.
CREATE OR REPLACE FUNCTION kv_like_char(c text) RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS
$$ SELECT CASE WHEN ascii(c) < 128 AND strpos('abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789',
                                              c COLLATE "C") = 0 THEN '\' || c ELSE c END $$;
-- In time linear in the pattern's length: its characters are taken apart
-- once (an array the function reads by index), each character's first "]"
-- from it on is found in one pass from the end, so a "[" finds its close at
-- once, and the expression's pieces are joined once at the end.
CREATE OR REPLACE FUNCTION kv_like_regex(p text) RETURNS text LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
  chars text[] := string_to_array(p, NULL);
  -- Each character as it stands for itself in the expression (an ASCII sign
  -- escaped, as kv_like_char), made for all of them in one statement.
  plain text[] := ARRAY(SELECT CASE WHEN ascii(c) < 128 AND strpos(
                             'abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789', c COLLATE "C") = 0
                           THEN '\' || c ELSE c END FROM unnest(chars) WITH ORDINALITY AS u(c, k) ORDER BY k);
  n integer := coalesce(array_length(chars, 1), 0);
  closes integer[];
  parts text[] := ARRAY['^'];
  starred boolean := false;
  i integer := 1;
  k integer;
  close integer;
  c text;
  members text[];
  negated boolean;
BEGIN
  closes := array_fill(n + 1, ARRAY[n + 2]);
  close := n + 1;
  FOR j IN REVERSE n..1 LOOP
    IF chars[j] = ']' THEN close := j; END IF;
    closes[j] := close;
  END LOOP;
  WHILE i <= n LOOP
    c := chars[i];
    IF c = '*' THEN
      IF NOT starred THEN parts := parts || '.*'::text; END IF;
      starred := true;
      i := i + 1;
      CONTINUE;
    END IF;
    starred := false;
    IF c = '?' THEN parts := parts || '.'::text;
    ELSIF c = '#' THEN parts := parts || '[0-9]'::text;
    ELSIF c = '[' THEN
      negated := i < n AND chars[i + 1] = '!';
      close := closes[i + 1 + CASE WHEN negated THEN 1 ELSE 0 END];
      IF close > n THEN
        parts := parts || '\['::text;
      ELSIF close = i + 1 THEN
        i := close;  -- [] matches nothing
      ELSE
        members := ARRAY[]::text[];
        k := i + 1 + CASE WHEN negated THEN 1 ELSE 0 END;
        WHILE k < close LOOP
          IF k + 2 < close AND chars[k + 1] = '-' THEN
            IF ascii(chars[k]) <= ascii(chars[k + 2]) THEN
              members := members || (plain[k] || '-' || plain[k + 2]);
            END IF;
            k := k + 2;
          ELSE
            members := members || plain[k];
          END IF;
          k := k + 1;
        END LOOP;
        parts := parts || CASE WHEN cardinality(members) > 0
                               THEN CASE WHEN negated THEN '[^' ELSE '[' END || array_to_string(members, '') || ']'
                               WHEN negated THEN '.'
                               ELSE '(?!)' END;
        i := close;
      END IF;
    ELSE parts := parts || plain[i];
    END IF;
    i := i + 1;
  END LOOP;
  RETURN array_to_string(parts, '') || '$';
END $$;

-- A pattern of * and ? alone in the server's own LIKE (% and _, \ escaping
-- them); Null for one that needs a regular expression (# or a [list]).
CREATE OR REPLACE FUNCTION kv_like_plain(p text) RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS
$$ SELECT CASE WHEN strpos(p COLLATE "C", '#') = 0 AND strpos(p COLLATE "C", '[') = 0 THEN
     pg_catalog.replace(pg_catalog.replace(pg_catalog.replace(pg_catalog.replace(pg_catalog.replace(
       p COLLATE "C", '\', '\\'), '%', '\%'), '_', '\_'), '*', '%'), '?', '_')
   END $$;
-- Both sides in lower case; a pattern known when the statement is planned
-- (a value bound to it) is then matched by the server's own LIKE on a plain
-- collation, which a trigram index serves, else as a regular expression.
-- Not strict, so that the server writes it into the statement.
CREATE OR REPLACE FUNCTION kv_like(t text, p text) RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT CASE WHEN public.kv_like_plain(p) IS NULL
               THEN lower(t COLLATE public.kv_fold) ~ public.kv_like_regex(lower(p COLLATE public.kv_fold))
               ELSE lower(t COLLATE public.kv_fold) COLLATE "C" OPERATOR(pg_catalog.~~)
                    (public.kv_like_plain(lower(p COLLATE public.kv_fold)) COLLATE "C") END $$;
CREATE OR REPLACE FUNCTION kv_not_like(t text, p text) RETURNS boolean LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT NOT public.kv_like(t, p) $$;
DO $$ BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_operator WHERE oprname = '~~' AND oprnamespace = 'public'::regnamespace) THEN
    CREATE OPERATOR public.~~ (LEFTARG = text, RIGHTARG = text, FUNCTION = kv_like, NEGATOR = OPERATOR(public.!~~));
    CREATE OPERATOR public.!~~ (LEFTARG = text, RIGHTARG = text, FUNCTION = kv_not_like,
                                NEGATOR = OPERATOR(public.~~));
  END IF;
END $$;

-- A value joined to text (||, group_concat) reads as on the file: a real
-- number with its decimal point (32.0), a truth value as 1 or 0. (No
-- operator joins two values of one type: a text in quotes beside one would
-- be read as that type.)
CREATE OR REPLACE FUNCTION kv_real_text(n double precision) RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS
$$ SELECT CASE WHEN n = trunc(n) AND abs(n) < 1e15 THEN trunc(n)::numeric::text || '.0' ELSE n::text END $$;
CREATE OR REPLACE FUNCTION kv_text(v anyelement) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT CASE WHEN pg_typeof(v) IN ('double precision'::regtype, 'real'::regtype)
                 THEN public.kv_real_text(v::text::double precision)
               WHEN pg_typeof(v) = 'boolean'::regtype THEN public.kv_truth(v::text::boolean)
               ELSE v::text END $$;
CREATE OR REPLACE FUNCTION kv_truth(b boolean) RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS
$$ SELECT CASE WHEN b THEN '1' ELSE '0' END $$;
CREATE OR REPLACE FUNCTION kv_join(a double precision, b text) RETURNS text LANGUAGE sql IMMUTABLE STRICT
PARALLEL SAFE AS $$ SELECT public.kv_real_text(a) || b $$;
CREATE OR REPLACE FUNCTION kv_join(a text, b double precision) RETURNS text LANGUAGE sql IMMUTABLE STRICT
PARALLEL SAFE AS $$ SELECT a || public.kv_real_text(b) $$;
CREATE OR REPLACE FUNCTION kv_join(a boolean, b text) RETURNS text LANGUAGE sql IMMUTABLE STRICT
PARALLEL SAFE AS $$ SELECT public.kv_truth(a) || b $$;
CREATE OR REPLACE FUNCTION kv_join(a text, b boolean) RETURNS text LANGUAGE sql IMMUTABLE STRICT
PARALLEL SAFE AS $$ SELECT a || public.kv_truth(b) $$;
CREATE OR REPLACE FUNCTION kv_join(a bigint, b text) RETURNS text LANGUAGE sql IMMUTABLE STRICT
PARALLEL SAFE AS $$ SELECT a::text || b $$;
CREATE OR REPLACE FUNCTION kv_join(a text, b bigint) RETURNS text LANGUAGE sql IMMUTABLE STRICT
PARALLEL SAFE AS $$ SELECT a || b::text $$;
CREATE OR REPLACE FUNCTION kv_join(a integer, b text) RETURNS text LANGUAGE sql IMMUTABLE STRICT
PARALLEL SAFE AS $$ SELECT a::text || b $$;
CREATE OR REPLACE FUNCTION kv_join(a text, b integer) RETURNS text LANGUAGE sql IMMUTABLE STRICT
PARALLEL SAFE AS $$ SELECT a || b::text $$;
CREATE OR REPLACE FUNCTION kv_join(a double precision, b bigint) RETURNS text LANGUAGE sql IMMUTABLE STRICT
PARALLEL SAFE AS $$ SELECT public.kv_real_text(a) || b::text $$;
CREATE OR REPLACE FUNCTION kv_join(a bigint, b double precision) RETURNS text LANGUAGE sql IMMUTABLE STRICT
PARALLEL SAFE AS $$ SELECT a::text || public.kv_real_text(b) $$;
DO $$
DECLARE
  pair record;
BEGIN
  FOR pair IN SELECT * FROM (VALUES ('double precision', 'text', 'kv_join'), ('text', 'double precision', 'kv_join'),
                                    ('boolean', 'text', 'kv_join'), ('text', 'boolean', 'kv_join'),
                                    ('double precision', 'bigint', 'kv_join'),
                                    ('bigint', 'text', 'kv_join'), ('text', 'bigint', 'kv_join'),
                                    ('integer', 'text', 'kv_join'), ('text', 'integer', 'kv_join'),
                                    ('bigint', 'double precision', 'kv_join')) AS p(l, r, f) LOOP
    IF NOT EXISTS (SELECT 1 FROM pg_operator WHERE oprname = '||' AND oprnamespace = 'public'::regnamespace
                   AND oprleft = pair.l::regtype AND oprright = pair.r::regtype) THEN
      EXECUTE format('CREATE OPERATOR public.|| (LEFTARG = %s, RIGHTARG = %s, FUNCTION = %s)', pair.l, pair.r, pair.f);
    END IF;
  END LOOP;
END $$;

-- A number a query run ahead of a transaction, or the statement after an
-- insert, keeps for the transaction's later statements, in the session (0
-- before any is kept).
CREATE OR REPLACE FUNCTION keep_ahead(n bigint) RETURNS bigint LANGUAGE sql VOLATILE AS
$$ SELECT set_config('kelvaro.kept_ahead', n::text, false)::bigint $$;
CREATE OR REPLACE FUNCTION kept_ahead() RETURNS bigint LANGUAGE sql STABLE AS
$$ SELECT coalesce(nullif(current_setting('kelvaro.kept_ahead', true), '')::bigint, 0) $$;

-- A ticket open in check-out at a terminal: a shared lock of its session on
-- the ticket's pair of keys (a key space of its own, apart from the
-- one-number keys), held while the window is open and let go with the
-- session. A void claims the ticket alone for its transaction (ticket_claim:
-- 1, or 0 while another session holds it); a hold asked for meanwhile waits
-- for the void's end.
CREATE OR REPLACE FUNCTION kv_ticket_hold(id bigint) RETURNS void LANGUAGE sql VOLATILE AS
$$ SELECT pg_advisory_lock_shared((id >> 32)::integer, ((id & 4294967295) - 2147483648)::integer) $$;
CREATE OR REPLACE FUNCTION kv_ticket_let_go(id bigint) RETURNS boolean LANGUAGE sql VOLATILE AS
$$ SELECT pg_advisory_unlock_shared((id >> 32)::integer, ((id & 4294967295) - 2147483648)::integer) $$;
CREATE OR REPLACE FUNCTION ticket_claim(id bigint) RETURNS integer LANGUAGE sql VOLATILE AS
$$ SELECT pg_try_advisory_xact_lock((id >> 32)::integer, ((id & 4294967295) - 2147483648)::integer)::integer $$;

-- Text functions work on a value's text. A field's text comes with its
-- case-blind collation, which the server's pattern and substring searches
-- refuse: those name a collation of their own.
CREATE OR REPLACE FUNCTION lcase(s text) RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS
$$ SELECT lower(s COLLATE public.kv_fold) $$;
CREATE OR REPLACE FUNCTION lcase(n double precision) RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS
$$ SELECT n::text $$;
CREATE OR REPLACE FUNCTION ucase(s text) RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS
$$ SELECT upper(s COLLATE "und-x-icu") $$;
CREATE OR REPLACE FUNCTION ucase(n double precision) RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS
$$ SELECT n::text $$;
CREATE OR REPLACE FUNCTION len(s text) RETURNS bigint LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS
$$ SELECT length(s)::bigint $$;
CREATE OR REPLACE FUNCTION len(n double precision) RETURNS bigint LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS
$$ SELECT length(n::text)::bigint $$;
-- Null when any argument is.
CREATE OR REPLACE FUNCTION str_left(s text, n double precision) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT CASE WHEN s IS NULL OR n IS NULL THEN NULL
               WHEN n < 0 THEN public.kv_fail_at(5, 'Invalid procedure call or argument', s)
               ELSE left(s, n::integer) END $$;
CREATE OR REPLACE FUNCTION str_right(s text, n double precision) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT CASE WHEN s IS NULL OR n IS NULL THEN NULL
               WHEN n < 0 THEN public.kv_fail_at(5, 'Invalid procedure call or argument', s)
               ELSE right(s, n::integer) END $$;
CREATE OR REPLACE FUNCTION mid(s text, start double precision) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT CASE WHEN s IS NULL OR start IS NULL THEN NULL
               WHEN start < 1 THEN public.kv_fail_at(5, 'Invalid procedure call or argument', s)
               ELSE substr(s, start::integer) END $$;
CREATE OR REPLACE FUNCTION mid(s text, start double precision, count double precision) RETURNS text LANGUAGE sql
IMMUTABLE PARALLEL SAFE AS
$$ SELECT CASE WHEN s IS NULL OR start IS NULL OR count IS NULL THEN NULL
               WHEN start < 1 OR count < 0 THEN public.kv_fail_at(5, 'Invalid procedure call or argument', s)
               ELSE substr(s, start::integer, count::integer) END $$;
CREATE OR REPLACE FUNCTION kv_char(VARIADIC codes bigint[]) RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS
$$ SELECT string_agg(chr(c::integer), '' ORDER BY n) FROM unnest(codes) WITH ORDINALITY AS u(c, n) $$;
CREATE OR REPLACE FUNCTION substr(s text, start bigint) RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS
$$ SELECT substr(s, start::integer) $$;
CREATE OR REPLACE FUNCTION substr(s text, start bigint, count bigint) RETURNS text LANGUAGE sql IMMUTABLE STRICT
PARALLEL SAFE AS $$ SELECT substr(s, start::integer, count::integer) $$;
-- replace as the file's: letter case counts, also on a case-blind field
-- (whose collation the server's own replace refuses); the result compares
-- as the text it was given.
CREATE OR REPLACE FUNCTION replace(s text, part text, replacement text) RETURNS text LANGUAGE sql IMMUTABLE STRICT
PARALLEL SAFE AS $$ SELECT pg_catalog.replace(s COLLATE "C", part COLLATE "C", replacement COLLATE "C") $$;
-- The dialect's substr: a start below 0 counts from the end of the text.
CREATE OR REPLACE FUNCTION kv_substr(s text, start bigint) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT substr(s, (CASE WHEN start < 0 THEN length(s) + start + 1 ELSE start END)::integer) $$;
CREATE OR REPLACE FUNCTION kv_substr(s text, start bigint, count bigint) RETURNS text LANGUAGE sql IMMUTABLE
PARALLEL SAFE AS
$$ SELECT substr(s, (CASE WHEN start < 0 THEN length(s) + start + 1 ELSE start END)::integer, count::integer) $$;
CREATE OR REPLACE FUNCTION instr(s text, part text) RETURNS bigint LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS
$$ SELECT strpos(lower(s COLLATE public.kv_fold), lower(part COLLATE public.kv_fold))::bigint $$;
CREATE OR REPLACE FUNCTION instr(start double precision, s text, part text) RETURNS bigint LANGUAGE sql IMMUTABLE
PARALLEL SAFE AS
$$ SELECT CASE WHEN start IS NULL OR s IS NULL OR part IS NULL THEN NULL
               WHEN start < 1 THEN public.kv_fail_at(5, 'Invalid procedure call or argument', s)::bigint
               WHEN start > length(s) THEN 0::bigint
               WHEN public.instr(substr(s, start::integer), part) = 0 THEN 0::bigint
               ELSE public.instr(substr(s, start::integer), part) + start::bigint - 1 END $$;

-- Numbers read from text, as the runtime's Val, CDbl and CLng read them.
-- val: the leading number of the text with its blanks squeezed out, 0 when
-- it has no digit before its exponent.
CREATE OR REPLACE FUNCTION val(s text) RETURNS double precision LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT CASE WHEN s IS NULL THEN public.kv_fail_at(94, 'Invalid use of Null', s)::double precision
               WHEN translate(s COLLATE "C", E' \t\r\n', '') !~ '^[+-]?\.?[0-9]' THEN 0
               ELSE translate(substring(translate(s COLLATE "C", E' \t\r\n', '')
                                        FROM '^[+-]?[0-9]*(?:\.[0-9]*)?(?:[eEdD][+-]?[0-9]+)?'),
                              'dD', 'ee')::double precision END $$;
CREATE OR REPLACE FUNCTION val(n double precision) RETURNS double precision LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT CASE WHEN n IS NULL THEN public.kv_fail_at(94, 'Invalid use of Null', n)::double precision ELSE n END $$;
CREATE OR REPLACE FUNCTION cdbl(s text) RETURNS double precision LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT CASE WHEN s IS NULL THEN public.kv_fail_at(94, 'Invalid use of Null', s)::double precision
               WHEN s COLLATE "C" ~* '^\s*[+-]?(\$\s*)?([0-9][0-9,]*)?(\.[0-9]*)?(e[+-]?[0-9]+)?\s*$'
                    AND s COLLATE "C" ~ '[0-9]'
                 THEN pg_catalog.replace(pg_catalog.replace(s COLLATE "C", ',', ''), '$', '')::double precision
               ELSE public.kv_fail_at(13, 'Type mismatch', s)::double precision END $$;
CREATE OR REPLACE FUNCTION cdbl(n double precision) RETURNS double precision LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT CASE WHEN n IS NULL THEN public.kv_fail_at(94, 'Invalid use of Null', n)::double precision ELSE n END $$;
-- Halves to the even number, as CLng rounds.
CREATE OR REPLACE FUNCTION clng(n double precision) RETURNS bigint LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT CASE WHEN n IS NULL THEN public.kv_fail_at(94, 'Invalid use of Null', n)::bigint
               WHEN round(n) < -2147483648 OR round(n) > 2147483647 THEN public.kv_fail_at(6, 'Overflow', n)::bigint
               ELSE round(n)::bigint END $$;
-- Of a text, its number is written out at each use: a function given a
-- costly value more than once stays a call.
CREATE OR REPLACE FUNCTION clng(s text) RETURNS bigint LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT CASE WHEN s IS NULL THEN public.kv_fail_at(94, 'Invalid use of Null', s)::bigint
               WHEN round(public.cdbl(s)) < -2147483648 OR round(public.cdbl(s)) > 2147483647
                 THEN public.kv_fail_at(6, 'Overflow', s)::bigint
               ELSE round(public.cdbl(s))::bigint END $$;
CREATE OR REPLACE FUNCTION cstr(s text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT CASE WHEN s IS NULL THEN public.kv_fail_at(94, 'Invalid use of Null', s) ELSE s END $$;
CREATE OR REPLACE FUNCTION cstr(n double precision) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT CASE WHEN n IS NULL THEN public.kv_fail_at(94, 'Invalid use of Null', n) ELSE upper(n::text) END $$;
CREATE OR REPLACE FUNCTION nz(s text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $$ SELECT coalesce(s, '') $$;
CREATE OR REPLACE FUNCTION nz(n double precision) RETURNS double precision LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT coalesce(n, 0) $$;
CREATE OR REPLACE FUNCTION nz(v anycompatible, otherwise anycompatible) RETURNS anycompatible LANGUAGE sql IMMUTABLE
PARALLEL SAFE AS $$ SELECT coalesce(v, otherwise) $$;
CREATE OR REPLACE FUNCTION iif(test boolean, yes anycompatible, no anycompatible) RETURNS anycompatible LANGUAGE sql
IMMUTABLE PARALLEL SAFE AS $$ SELECT CASE WHEN test THEN yes ELSE no END $$;
CREATE OR REPLACE FUNCTION round(n double precision, places integer) RETURNS double precision LANGUAGE sql IMMUTABLE
STRICT PARALLEL SAFE AS $$ SELECT round(n::numeric, places)::double precision $$;

-- Format with the number patterns the system uses (# 0 , .); one argument: the value's text.
-- The whole part takes as many digits as the number has (at least as many
-- as the pattern's zeros), grouped by thousands when the pattern has a comma.
CREATE OR REPLACE FUNCTION kv_number_pattern(pattern text) RETURNS text LANGUAGE plpgsql IMMUTABLE STRICT
PARALLEL SAFE AS $$
DECLARE
  dot integer := position('.' in pattern);
  whole text := CASE WHEN dot > 0 THEN left(pattern, dot - 1) ELSE pattern END;
  zeros integer := length(whole) - length(pg_catalog.replace(whole, '0', ''));
  grouped boolean := position(',' in whole) > 0;
  digits text := '';
BEGIN
  FOR i IN 1..15 LOOP
    IF grouped AND i > 1 AND (i - 1) % 3 = 0 THEN digits := ',' || digits; END IF;
    digits := (CASE WHEN i <= zeros THEN '0' ELSE '9' END) || digits;
  END LOOP;
  RETURN digits || CASE WHEN dot > 0 THEN translate(substr(pattern, dot), '#', '9') ELSE '' END;
END $$;
CREATE OR REPLACE FUNCTION kv_format(n double precision, pattern text) RETURNS text LANGUAGE sql IMMUTABLE
PARALLEL SAFE AS
$$ SELECT CASE WHEN n IS NULL THEN '' ELSE to_char(n::numeric, 'FM' || public.kv_number_pattern(pattern)) END $$;
CREATE OR REPLACE FUNCTION kv_format(s text, pattern text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT CASE WHEN s IS NULL THEN '' ELSE public.kv_format(public.cdbl(s), pattern) END $$;
CREATE OR REPLACE FUNCTION kv_format(n double precision) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT coalesce(upper(n::text), '') $$;
CREATE OR REPLACE FUNCTION kv_format(s text) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT coalesce(s, '') $$;

-- A money amount in whole cents, half a cent away from zero. Plain SQL, not
-- strict, so that the server writes it into the statement instead of a call
-- a row; the overflow is raised by a function given the amount, which the
-- server never calls ahead while it plans.
CREATE OR REPLACE FUNCTION kv_money_overflow(n double precision) RETURNS bigint LANGUAGE plpgsql IMMUTABLE STRICT
PARALLEL SAFE AS $$
BEGIN
  PERFORM public.kv_fail(6, 'Overflow: the amount is beyond the money range');
  RETURN NULL;
END $$;
CREATE OR REPLACE FUNCTION cents(n double precision) RETURNS bigint LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT CASE WHEN abs(n) < 1e13 THEN round(n::numeric * 100)::bigint
               WHEN n IS NOT NULL THEN public.kv_money_overflow(n) END $$;
-- Of a text, its number is written out at each use, as in clng.
CREATE OR REPLACE FUNCTION cents(s text) RETURNS bigint LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT CASE WHEN s IS NULL THEN NULL
               WHEN abs(public.cdbl(s)) < 1e13 THEN round(public.cdbl(s)::numeric * 100)::bigint
               ELSE public.kv_money_overflow(public.cdbl(s)) END $$;

-- calendar_day and seconds_of_day stay plpgsql: they are read from the
-- indexes made on them, where a call a row costs nothing, and written into
-- a statement they would cost its planning many times more (the server
-- takes the function apart at every plan of every statement naming them).
-- A date text (m/d/yyyy, with or without a time) as its day number; Null
-- when it is no date. The text is tested by a pattern that captures nothing
-- and taken apart by plain text functions: capturing its parts costs many
-- times more. A case-blind field's text is read byte by byte (patterns and
-- searches need a deterministic collation).
CREATE OR REPLACE FUNCTION calendar_day(s text) RETURNS bigint LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE AS $$
DECLARE
  p text COLLATE "C";
  y text COLLATE "C";
  m integer;
  d integer;
  yr integer;
BEGIN
  IF NOT s COLLATE "C" ~ '^\s*[0-9]{1,2}[/-][0-9]{1,2}[/-][0-9]{1,4}(\s|$)' THEN RETURN NULL; END IF;
  p := translate(ltrim(s COLLATE "C", E' \t\n\v\f\r'), '-', '/');
  m := split_part(p, '/', 1)::integer;
  d := split_part(p, '/', 2)::integer;
  y := split_part(translate(split_part(p, '/', 3), E'\t\n\v\f\r', '     '), ' ', 1);
  yr := y::integer + CASE WHEN length(y) > 2 THEN 0 WHEN y::integer < 30 THEN 2000 ELSE 1900 END;
  IF m NOT BETWEEN 1 AND 12 OR d < 1 OR yr < 100
     OR d > (CASE WHEN m = 2 THEN 28 + (yr % 4 = 0 AND yr % 100 <> 0 OR yr % 400 = 0)::integer
                  ELSE 30 + (m + m / 8) % 2 END) THEN
    RETURN NULL;
  END IF;
  RETURN make_date(yr, m, d) - date '1899-12-30';
END $$;

-- The seconds after midnight of a time text (h:mm[:ss] [AM|PM], alone or
-- after a date); 0 when it is empty or no time.
CREATE OR REPLACE FUNCTION seconds_of_day(s text) RETURNS bigint LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
  t text COLLATE "C";
  marker text COLLATE "C";
  h integer;
  m integer;
  sec integer;
BEGIN
  IF s IS NULL OR NOT s COLLATE "C" ~ '(^|\s)[0-9]{1,2}:[0-9]{1,2}(:[0-9]{1,2})?\s*([AaPp][Mm])?\s*$' THEN
    RETURN 0;
  END IF;
  t := rtrim(translate(s COLLATE "C", E'\t\n\v\f\r', '     '), ' ');
  marker := upper(right(t, 2));
  t := reverse(split_part(reverse(rtrim(t, ' AaPpMm')), ' ', 1));  -- h:mm[:ss]
  h := split_part(t, ':', 1)::integer;
  m := split_part(t, ':', 2)::integer;
  sec := coalesce(nullif(split_part(t, ':', 3), ''), '0')::integer;
  IF marker IN ('AM', 'PM') THEN
    IF h < 1 OR h > 12 THEN RETURN 0; END IF;
    h := h % 12 + CASE WHEN marker = 'PM' THEN 12 ELSE 0 END;
  END IF;
  IF h > 23 OR m > 59 OR sec > 59 THEN RETURN 0; END IF;
  RETURN h * 3600 + m * 60 + sec;
END $$;

-- The kind of a value as the file's engine names it. Each field type has
-- its own, which the server inlines into the query (the one of any type
-- costs a call per row); any other type is text.
CREATE OR REPLACE FUNCTION typeof(v anyelement) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS
$$ SELECT CASE WHEN v IS NULL THEN 'null'
               WHEN pg_typeof(v) IN ('bigint'::regtype, 'integer'::regtype, 'smallint'::regtype, 'boolean'::regtype)
                 THEN 'integer'
               WHEN pg_typeof(v) IN ('double precision'::regtype, 'real'::regtype, 'numeric'::regtype) THEN 'real'
               ELSE 'text' END $$;
DO $d$ DECLARE kind record; BEGIN
  FOR kind IN SELECT * FROM (VALUES ('bigint', 'integer'), ('integer', 'integer'), ('smallint', 'integer'),
      ('boolean', 'integer'), ('double precision', 'real'), ('real', 'real'), ('numeric', 'real'), ('text', 'text'))
      AS k(type, name) LOOP
    EXECUTE format('CREATE OR REPLACE FUNCTION typeof(v %s) RETURNS text LANGUAGE sql IMMUTABLE PARALLEL SAFE AS '
                   '$$ SELECT CASE WHEN v IS NULL THEN ''null'' ELSE %L END $$', kind.type, kind.name);
  END LOOP;
END $d$;

-- last_insert_rowid(): the counter the connection's last INSERT gave its
-- row, 0 while none gave one, as on the file (the server's lastval() fails
-- then: an INSERT ... SELECT of no row as a connection's first).
CREATE OR REPLACE FUNCTION kv_last_insert_rowid() RETURNS bigint LANGUAGE plpgsql VOLATILE AS $$
BEGIN
  RETURN lastval();
EXCEPTION WHEN object_not_in_prerequisite_state THEN
  RETURN 0;
END $$;

-- trim() of a text, or of a number's text, blanks only.
CREATE OR REPLACE FUNCTION kv_trim(s text) RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS
$$ SELECT btrim(s, ' ') $$;
CREATE OR REPLACE FUNCTION kv_trim(n double precision) RETURNS text LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS
$$ SELECT n::text $$;

-- first() and last(): the first and last row's value as the rows are read, Null included.
CREATE OR REPLACE FUNCTION kv_first_step(kept anyarray, v anyelement) RETURNS anyarray LANGUAGE sql IMMUTABLE AS
$$ SELECT CASE WHEN cardinality(kept) > 0 THEN kept ELSE array_append(kept, v) END $$;
CREATE OR REPLACE FUNCTION kv_last_step(kept anyarray, v anyelement) RETURNS anyarray LANGUAGE sql IMMUTABLE AS
$$ SELECT ARRAY[v] $$;
CREATE OR REPLACE FUNCTION kv_kept(kept anyarray) RETURNS anyelement LANGUAGE sql IMMUTABLE AS $$ SELECT kept[1] $$;
CREATE OR REPLACE AGGREGATE first(anyelement) (SFUNC = kv_first_step, STYPE = anyarray, FINALFUNC = kv_kept,
                                               INITCOND = '{}');
CREATE OR REPLACE AGGREGATE last(anyelement) (SFUNC = kv_last_step, STYPE = anyarray, FINALFUNC = kv_kept,
                                              INITCOND = '{}');

-- group_concat(x [, separator]) as the file's engine joins values.
CREATE OR REPLACE FUNCTION kv_concat_step(joined text, v anyelement, separator text) RETURNS text LANGUAGE sql
IMMUTABLE AS
$$ SELECT CASE WHEN v IS NULL THEN joined WHEN joined IS NULL THEN public.kv_text(v)
               ELSE joined || separator || public.kv_text(v) END $$;
CREATE OR REPLACE FUNCTION kv_concat_step(joined text, v anyelement) RETURNS text LANGUAGE sql IMMUTABLE AS
$$ SELECT public.kv_concat_step(joined, v, ',') $$;
CREATE OR REPLACE AGGREGATE group_concat(anyelement) (SFUNC = kv_concat_step, STYPE = text);
CREATE OR REPLACE AGGREGATE group_concat(anyelement, text) (SFUNC = kv_concat_step, STYPE = text);

-- A JSON array of whole numbers as rows (key = place from 0, value), as the
-- file's json_each gives a record set's list of keys.
CREATE OR REPLACE FUNCTION kv_json_keys(list text) RETURNS TABLE (key bigint, value bigint)
LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE AS $$
  SELECT (e.n - 1)::bigint, e.v::bigint FROM json_array_elements_text(list::json) WITH ORDINALITY AS e(v, n)
$$;

-- An index made on the case fold of an earlier version is made again: the
-- trigram indexes of the searches on the file's fold, any other one on the
-- dialect's lower case with its values folded again.
DO $$
DECLARE
  made record;
BEGIN
  FOR made IN SELECT i.indexrelid AS ix, pg_get_indexdef(i.indexrelid) AS definition FROM pg_index i
              JOIN pg_class c ON c.oid = i.indexrelid WHERE c.relnamespace = 'public'::regnamespace
              AND strpos(pg_get_indexdef(i.indexrelid), 'lcase(') > 0 LOOP
    IF strpos(made.definition, 'COLLATE "und-x-icu"') > 0 THEN
      EXECUTE 'DROP INDEX ' || made.ix::regclass::text;
      EXECUTE pg_catalog.replace(made.definition, 'COLLATE "und-x-icu"', 'COLLATE public.kv_fold');
    ELSE
      EXECUTE 'REINDEX INDEX ' || made.ix::regclass::text;
    END IF;
  END LOOP;
END $$;

-- An index on expressions also holds the fields they read, so that a count
-- or a test of its expressions is answered by the index alone, as on the
-- file; one on several values also keeps how often their values go
-- together, so that a rare pair (the deliveries still out) is known as rare.
-- An index made without them is made again (a b-tree: a trigram index holds
-- no fields beside its keys).
CREATE OR REPLACE FUNCTION kv_cover_index(ix regclass) RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  i pg_index%ROWTYPE;
  target text := ix::text;
  name text := (SELECT relname FROM pg_class WHERE oid = ix);
  fields text;
  keys text;
  definition text;
  note text;
  at integer;
  filled boolean;
BEGIN
  SELECT * INTO i FROM pg_index WHERE indexrelid = ix;
  IF NOT FOUND OR i.indexprs IS NULL THEN RETURN; END IF;
  IF i.indnkeyatts > 1 AND NOT EXISTS (SELECT 1 FROM pg_statistic_ext WHERE stxrelid = i.indrelid
                                       AND stxname = left(name, 56) || '_values') THEN
    SELECT string_agg('(' || pg_get_indexdef(ix, k, false) || ')', ', ' ORDER BY k) INTO keys
      FROM generate_series(1, i.indnkeyatts) AS k;
    EXECUTE format('CREATE STATISTICS %I (mcv) ON %s FROM %s', left(name, 56) || '_values', keys, i.indrelid::regclass);
    -- A table with rows is read for them now; an empty one as it fills.
    EXECUTE format('SELECT EXISTS (SELECT 1 FROM %s)', i.indrelid::regclass) INTO filled;
    IF filled THEN EXECUTE format('ANALYZE %s', i.indrelid::regclass); END IF;
  END IF;
  IF i.indnatts > i.indnkeyatts OR (SELECT a.amname FROM pg_class c JOIN pg_am a ON a.oid = c.relam
                                     WHERE c.oid = ix) <> 'btree' THEN RETURN; END IF;
  SELECT string_agg(quote_ident(a.attname), ', ' ORDER BY a.attnum) INTO fields FROM pg_attribute a
   WHERE a.attrelid = i.indrelid AND NOT (a.attnum = ANY (i.indkey::int2[]))
     AND a.attnum IN (SELECT m[1]::int2 FROM regexp_matches(i.indexprs::text, ':varattno ([0-9]+)', 'g') AS m);
  IF fields IS NULL THEN RETURN; END IF;
  definition := pg_get_indexdef(ix);
  at := CASE WHEN i.indpred IS NULL THEN 0 ELSE position(' WHERE ' IN definition) END;
  definition := CASE WHEN at = 0 THEN definition || ' INCLUDE (' || fields || ')'
                     ELSE left(definition, at - 1) || ' INCLUDE (' || fields || ')' || right(definition, -(at - 1)) END;
  note := obj_description(ix, 'pg_class');
  EXECUTE 'DROP INDEX ' || target;
  EXECUTE definition;
  IF note IS NOT NULL THEN EXECUTE format('COMMENT ON INDEX %s IS %L', target, note); END IF;
END $$;
DO $$
DECLARE
  made record;
BEGIN
  FOR made IN SELECT i.indexrelid FROM pg_index i JOIN pg_class t ON t.oid = i.indrelid
              WHERE t.relnamespace = 'public'::regnamespace AND i.indexprs IS NOT NULL LOOP
    PERFORM kv_cover_index(made.indexrelid);
  END LOOP;
END $$;

@CHANGES@
-- The database's write lock: every writing transaction locks this table
-- first (ServerConnection::beginWith), whatever role its terminal logs in as.
CREATE TABLE IF NOT EXISTS kv_meta.write_turn ();
GRANT USAGE ON SCHEMA kv_meta TO PUBLIC;
GRANT UPDATE ON kv_meta.write_turn TO PUBLIC;
-- The pause turn: a writer that holds the write lock for a long run (a
-- restore) holds it alone; every other writer looks at it first without
-- waiting, and is refused while it is held.
CREATE TABLE IF NOT EXISTS kv_meta.pause_turn ();
GRANT UPDATE ON kv_meta.pause_turn TO PUBLIC;
-- The numbering turn of the writers that add rows numbered from those
-- before them (a new ticket's number), taken before the write lock.
CREATE TABLE IF NOT EXISTS kv_meta.number_turn ();
GRANT UPDATE ON kv_meta.number_turn TO PUBLIC;
-- The tickets' turns, taken after the write lock in the adders' mode by the
-- writers of one ticket (its new lines, its payment): a ticket's is the
-- table its ID modulo their count names.
DO $$
BEGIN
  FOR turn IN 0..@TICKET_TURNS@ - 1 LOOP
    EXECUTE format('CREATE TABLE IF NOT EXISTS kv_meta.ticket_turn_%s ()', turn);
    EXECUTE format('GRANT UPDATE ON kv_meta.ticket_turn_%s TO PUBLIC', turn);
  END LOOP;
END $$;

-- The running terminals of the database, each process from its first
-- connection to the close of its last one (ServerConnection::connect), also
-- while the server has lost its session: a restore or a move waits for them.
CREATE TABLE IF NOT EXISTS kv_meta.terminals (db oid NOT NULL, host text NOT NULL, pid integer NOT NULL,
  name text NOT NULL, since timestamptz NOT NULL DEFAULT now(), PRIMARY KEY (db, host, pid));
GRANT SELECT, INSERT, UPDATE, DELETE ON kv_meta.terminals TO PUBLIC;

-- The commit marks: a transaction sent whole with its COMMIT writes its
-- session's row with a token the terminal chose, so that one whose answers
-- (its id among them) were lost is known committed by the token, once its
-- session is gone (ServerConnection::settleMarkedCommit). One row a session,
-- written only by it; a row of a session long gone is taken out as a
-- terminal connects.
CREATE TABLE IF NOT EXISTS kv_meta.commit_marks (session text PRIMARY KEY, token bigint NOT NULL,
  xact xid8 NOT NULL, pid integer NOT NULL, made timestamptz NOT NULL DEFAULT now());
GRANT SELECT, INSERT, UPDATE, DELETE ON kv_meta.commit_marks TO PUBLIC;

CREATE OR REPLACE FUNCTION kv_dialect_version() RETURNS text LANGUAGE sql IMMUTABLE AS $$ SELECT '@VERSION@' $$;
)SQL";

// The change triggers' function: each statement writing a watched table
// notifies the listening terminals of the table's name (delivered once its
// transaction commits, one notice a table however many statements wrote
// it). It writes no row: a counter row that every terminal's sale moved
// would make concurrent transactions fail to serialize.
constexpr const char* kChangeCounters = R"SQL(
CREATE SCHEMA IF NOT EXISTS kv_meta;
CREATE OR REPLACE FUNCTION kv_meta.count_change() RETURNS trigger LANGUAGE plpgsql AS $f$ BEGIN
  PERFORM pg_notify('kv_changes', TG_TABLE_NAME);
  RETURN NULL;
END $f$;
)SQL";

}  // namespace

// Gives the change notice part alone: the kv_meta schema and the trigger function count_change().
// It makes no trigger, so running it starts no notices by itself; a trigger that calls the
// function has to be created on each watched table. The same text is spliced into
// serverFunctionsScript(), so either script leaves the same function, in either order and any
// number of times. The function returns NULL, which the server ignores for a statement trigger or
// an AFTER trigger; in a BEFORE trigger on each row, that NULL would make the server skip the
// row's write.
const std::string& serverChangeCountersScript() {
  // Built from the constant at the first call and kept until the program ends, so later calls make
  // no new string. The constant has no markers to fill in, so unlike the full script it is taken
  // over as it stands. The $f$ quotes around its function body keep it apart from the $$ used in
  // the larger script.
  static const std::string script = kChangeCounters;
  // A reference to the static string, not to a temporary, so a caller may hold it past this call;
  // only a static object destroyed after this one at program exit could find it gone.
  return script;
}

// The version this build would write into a database, as against kv_dialect_version(), which gives
// the one a database was last given. Both come from kVersion, so after a complete run of the
// script by this build the two are equal, character for character. The string is a name and not a
// number: equality is the only test it supports directly, since as text a version ending in 9
// sorts after one ending in 30.
const std::string& serverFunctionsVersion() {
  // Held as a std::string so that the function can return a reference and a caller can compare it
  // with a query's text result directly. It needs no connection and is the same for every database
  // this process opens.
  static const std::string version = kVersion;
  // The same object at each call; it is const, so no caller can alter what the next one is told.
  return version;
}

// Gives the whole script with its three markers filled in, ready to send; nothing is run here.
// Running it again leaves the definitions the same but is not free: every index in the public
// schema whose definition holds lcase( is dropped and made again or reindexed each time. OR
// REPLACE has limits as well: the server refuses to change an existing function's return type or
// rename its arguments that way, so such an edit needs a DROP ahead of it, and operators,
// aggregates or indexes built on the function stand in the way of that DROP.
const std::string& serverFunctionsScript() {
  // The lambda lets the string be edited while it is built and still end up const. C++ runs the
  // initialiser of a local static once, with other threads that arrive meanwhile waiting for it,
  // so no caller sees a script with a marker still in it. Should it throw, the static counts as
  // not yet made and the next call tries again. The three replacements may stand in any order:
  // each looks up its own marker afresh, and no inserted text holds a marker.
  static const std::string script = [] {
    // A copy to edit, since the constant itself can't change. The raw string hands its text to the
    // server character for character, so a backslash in a pattern is written once, as in plain
    // SQL, and the text ends at the first closing parenthesis followed by SQL and a double quote.
    // Inside it, a body that itself contains $$ needs another tag outside: the loop that makes the
    // typeof functions stands in $d$ because the statements it builds quote their bodies with $$.
    std::string s = kScript;
    // The 9 is the length of the marker, both @ signs included, and must change with its name: a
    // smaller count would leave part of the marker in the SQL, a larger one would eat the quote
    // after it. Only the first match is replaced, so a marker may stand once in the script, its
    // comments included. If it is gone, find gives npos and replace throws std::out_of_range, so
    // no script goes out half filled. kv_dialect_version() is the last statement, so a run that
    // stops earlier leaves the database reporting what it did before.
    s.replace(s.find("@VERSION@"), 9, kVersion);
    // This marker stands outside any quoted body, so whole statements can take its place, and it
    // stands ahead of the first kv_meta table because the text put in creates that schema. Moved
    // below write_turn, the script would fail on a database that has no kv_meta yet. The marker is
    // also 9 characters long, like the one for the version, but the two counts are unrelated. The
    // inserted text starts and ends with a line break, so it can't run into the comment line that
    // follows it.
    s.replace(s.find("@CHANGES@"), 9, kChangeCounters);
    // The count becomes the bound of a loop that makes the ticket turn tables: with a count of 4
    // the line reads 0..4 - 1 and makes ticket_turn_0 to ticket_turn_3, and ticket 10 belongs to
    // number 2. Code that picks a ticket's table must use this same constant, or two writers of
    // one ticket would take different tables and not meet. A raised count adds the missing tables
    // at the next run of the script; a lowered one leaves the surplus tables in place, since
    // nothing drops them. The marker's length is 14.
    s.replace(s.find("@TICKET_TURNS@"), 14, std::to_string(kTicketTurns));
    // Ends the lambda, not the function: the finished text becomes the static string, moved or
    // built in place and not copied, and the working string is gone after this.
    return s;
  }();
  // The same text for every database and every caller in this process, since all that goes into it
  // is fixed at build time. Nothing about a particular database is written in: what depends on
  // one, such as which indexes to remake or whether an operator is there already, is asked of the
  // server's catalogs by the script's own DO blocks as it runs.
  return script;
}

}  // namespace kelvaro::detail
