#!/usr/bin/perl
# Writes an Excel 97-2003 workbook for the import tests and benchmark.
# Usage: write_xls.pl OUT.xls IN.txt
# IN.txt is UTF-8: "S<TAB>name" starts a sheet; every other line is one row of cells
# separated by TAB, each empty or "s:text" (a string) or "n:number"; in a text, "\n",
# "\t" and "\\" stand for a line break, a tab and a backslash.
use strict;
use warnings;
use Spreadsheet::WriteExcel;

my ($out, $in) = @ARGV;
die "usage: $0 OUT.xls IN.txt\n" unless defined $in;
open my $fh, '<:encoding(UTF-8)', $in or die "$in: $!\n";
my $wb = Spreadsheet::WriteExcel->new($out) or die "$out: $!\n";
my ($ws, $row);
while (my $line = <$fh>) {
    chomp $line;
    if ($line =~ /^S\t(.*)$/) {
        $ws = $wb->add_worksheet($1);
        $row = 0;
        next;
    }
    die "row before any sheet\n" unless $ws;
    my @cells = split /\t/, $line, -1;
    for my $col (0 .. $#cells) {
        my $cell = $cells[$col];
        next if $cell eq '';
        my ($kind, $text) = $cell =~ /^([sn]):(.*)$/s or die "bad cell '$cell'\n";
        $text =~ s/\\(.)/$1 eq 'n' ? "\n" : $1 eq 't' ? "\t" : $1/ge;
        if ($kind eq 'n') {
            $ws->write_number($row, $col, $text);
        } else {
            $ws->write_string($row, $col, $text);
        }
    }
    $row++;
}
$wb->close() or die "$out: $!\n";
