#!/usr/bin/perl
# Drive C of a pooled test slot's prefix (scripts/wine-slot.sh), in one process: listing it and
# putting it back took a score of process starts in the shell after every entry, each some tens
# of milliseconds of processor time on a busy machine.
#   slot-files.pl list PREFIX LIST
#       writes the files of PREFIX's drive C, one "path<TAB>type size time" line each, sorted
#   slot-files.pl restore TEMPLATE PREFIX LIST
#       puts drive C back as LIST recorded it: what the entry added goes, what it changed or
#       removed comes back from TEMPLATE's drive C (copied with its times), folders take back
#       the times LIST recorded. Exit status 1, with the paths named, when the files still
#       differ from LIST (a file the slot's start made that the entry changed).
use strict;
use warnings;
use File::Path qw(make_path remove_tree);

# find gives the times to the nanosecond, as they are put back.
sub listing {
  my ($prefix) = @_;
  open(my $f, '-|', 'find', "$prefix/drive_c", '-printf', '%P\t%y %s %T@\n') or die "slot-files: find: $!\n";
  my @lines = map { chomp; $_ eq '' ? () : /^\t/ ? ".$_" : "./$_" } <$f>;
  close($f) or die "slot-files: find failed\n";
  return sort @lines;
}

sub read_list {
  my ($path) = @_;
  open(my $f, '<', $path) or die "slot-files: $path: $!\n";
  chomp(my @lines = <$f>);
  return @lines;
}

sub differing {
  my ($a, $b) = @_;
  my %count;
  $count{$_}++ for @$a;
  $count{$_}-- for @$b;
  my %paths;
  for (keys %count) { $paths{(split /\t/, $_, 2)[0]} = 1 if $count{$_} }
  return sort keys %paths;
}

sub parent { my ($rel) = @_; $rel =~ s{/[^/]*$}{}; return $rel eq '' ? '.' : $rel }

# Copies keep their times and links stay links: cp does both exactly.
sub restore {
  my ($template, $prefix, $recorded) = @_;
  my @before = read_list($recorded);
  my @now = listing($prefix);
  return 0 if "@before" eq "@now" && @before == @now;
  my @changed = differing(\@before, \@now);
  my ($from, $to) = ("$template/drive_c", "$prefix/drive_c");
  for my $rel (@changed) {
    my ($src, $dst) = ("$from/$rel", "$to/$rel");
    if (-d $src && !-l $src) {
      next if -d $dst && !-l $dst;
      remove_tree($dst) if -d $dst && !-l $dst;
      unlink $dst if -l $dst || -e _;
      make_path($dst);
    } elsif (-l $src || -e $src) {
      if (-d $dst && !-l $dst) { remove_tree($dst) } else { unlink $dst }
      make_path(parent($dst));
      system('cp', '-pP', $src, $dst);
    } elsif (-d $dst && !-l $dst) {
      remove_tree($dst);
    } else {
      unlink $dst;
    }
  }
  # Folders whose entries changed take back the times they had when the slot started (which
  # may differ from the build tree's prefix: the slot's own start writes in some), a parent
  # after its children.
  my %recorded;
  for (@before) {
    my ($rel, $kind, $size, $time) = /^(.*)\t(\S+) (\d+) (\S+)$/ or next;
    $recorded{$rel} = $time if $kind eq 'd';
  }
  my %folders = map { ($_ => 1, parent($_) => 1) } @changed;
  my @touch = grep { exists $recorded{$_} && -d "$to/$_" && !-l "$to/$_" } reverse sort keys %folders;
  system('touch', '-m', '-d', "\@$recorded{$_}", "$to/$_") for @touch;
  @now = listing($prefix);
  my @left = differing(\@before, \@now);
  print STDERR "wine-slot: not put back: drive C $_\n" for @left[0 .. ($#left < 4 ? $#left : 4)];
  return @left ? 1 : 0;
}

if (@ARGV == 3 && $ARGV[0] eq 'list') {
  open(my $f, '>', $ARGV[2]) or die "slot-files: $ARGV[2]: $!\n";
  print $f "$_\n" for listing($ARGV[1]);
  close($f) or die "slot-files: $ARGV[2]: $!\n";
  exit 0;
}
exit restore(@ARGV[1 .. 3]) if @ARGV == 4 && $ARGV[0] eq 'restore';
print STDERR "usage: slot-files.pl list PREFIX LIST | restore TEMPLATE PREFIX LIST\n";
exit 2;
