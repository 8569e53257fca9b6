#!/usr/bin/perl
# A parts list written by Spreadsheet::WriteExcel as an Excel 97 workbook (write_library_files.sh).
#   perl workshop_list.pl out.xls [long]
use strict;
use warnings;
use utf8;
use Spreadsheet::WriteExcel;

my ($path, $long) = @ARGV;
my $rows = 12;

my $book = Spreadsheet::WriteExcel->new($path) or die "cannot write $path";
my $parts = $book->add_worksheet('Teile Ω');
my $stock = $book->add_worksheet('Stock');
$book->add_worksheet('Empty');

my $bold = $book->add_format(bold => 1, bg_color => 'yellow');
my $merged = $book->add_format(bold => 1, align => 'center');
my $date = $book->add_format(num_format => 'yyyy-mm-dd');
my $styled = $book->add_format(bg_color => 'silver', border => 1);
my $decimal = $book->add_format(num_format => '0.000');

my @names = ('Träger Ω-Profil', 'Профиль', 'アルミ', 'قضيب', 'Ελληνικά', 'Steel S235', 'naïve café');
my @materials = ('S235', 'AlMgSi 0.5', 'Edelstahl 1.4301', 'Kupfer');
my @errors = ('#N/A', '#DIV/0!', '#VALUE!', '#REF!', '#NAME?', '#NUM!', '#NULL!');
my @error_formulas = (['1/0', '#DIV/0!'], ['NA()', '#N/A'], ['SQRT(-1)', '#NUM!'], ['"a"+1', '#VALUE!']);
my @numbers = (0.1, 1e-5, -3.25, 123456789.123, 1073741825, 0, 2.5e10, -0.001);

# WriteExcel calculates no formula: it stores the result it is given, or 0.
$parts->write_string(0, $_, (qw(Part Length Count Material Note Cut Done Total Label Check Result Error Number))[$_], $bold)
    for 0 .. 12;
for my $i (1 .. $rows) {
    my $r = $i + 1;
    my $length = 1000 + $i * 12.5 + 0.125;
    $parts->write_string($i, 0, $names[$i % @names] . " $i");
    $parts->write_number($i, 1, $length, $decimal);
    $parts->write_number($i, 2, $i % 9 + 1);
    $parts->write_string($i, 3, $materials[$i % @materials]);
    if ($i % 7 == 0) {
        $parts->write_blank($i, 4, $styled);
    } elsif ($i % 11 == 0) {
        $parts->write_string($i, 4, '00123');
    } elsif ($long && $i == 5) {
        $parts->write_string($i, 4, 'Schnitt 45° ' x 800);
    } else {
        $parts->write_string($i, 4, "cut at 45° № $i");
    }
    $parts->write_date_time($i, 5, sprintf('2024-%02d-%02dT', $i % 12 + 1, $i % 28 + 1), $date);
    $parts->write_formula($i, 6, $i % 2 ? '=TRUE()' : '=FALSE()', undef, $i % 2 ? 'TRUE' : 'FALSE');
    $parts->write_formula($i, 7, "=B$r*C$r", undef, $length * ($i % 9 + 1));
    # Its texts in Latin-1 only: WriteExcel writes a formula's wider text in UTF-16BE, which no
    # reader takes.
    $parts->write_formula($i, 8, "=D$r&\"-\"&C$r", undef, $materials[$i % @materials] . '-' . ($i % 9 + 1));
    $parts->write_formula($i, 9, "=B$r>2000", undef, $length > 2000 ? 'TRUE' : 'FALSE');
    my ($formula, $value) = @{$error_formulas[$i % @error_formulas]};
    if ($i % 5 == 0) {
        $parts->write_formula($i, 10, "=IF(C$r>0,\"\",1)", undef, '');
    } elsif ($i % 6 == 0) {
        $parts->write_formula($i, 10, "=C$r*2");
    } else {
        $parts->write_formula($i, 10, "=$formula", undef, $value);
    }
    # An error typed in WriteExcel cannot write; a formula's error it can.
    $parts->write_formula($i, 11, '=NA()', undef, $errors[$i % @errors]);
    $parts->write_number($i, 12, $numbers[$i % @numbers]);
    $parts->set_row($i, undef, undef, 1) if $i == 3;
}
my $total = $rows + 2;
$parts->merge_range($total, 0, $total, 3, 'Summe Σ', $merged);
$parts->write_formula($total, 7, '=SUM(H2:H' . ($rows + 1) . ')');
$parts->write_comment(1, 0, 'Geprüft: Maß nachmessen', author => 'Werkstatt');
$parts->write_comment(2, 1, 'check length');
$parts->set_column(0, 0, 24);
$parts->set_column(1, 3, 12);
$parts->set_column(4, 4, 30);
$parts->freeze_panes(1, 0);
$parts->set_header('&CZuschnitt &P / &N');
$parts->set_footer('&LSarnel &RMöbelbau');
$parts->set_landscape();
$parts->set_paper(9);
$parts->fit_to_pages(1, 0);
$parts->set_margins(0.4);
$parts->repeat_rows(0);
$parts->print_area(0, 0, $rows + 2, 12);
$parts->write_url($rows + 4, 0, 'http://example.com/list', 'Liste');

$stock->write_row(0, 0, ['Length', 'Count', 'Price'], $bold);
$stock->write_row($_, 0, [6000 * $_, 10 + $_, 12.75 * $_]) for 1 .. 5;
$stock->set_header('');
$book->close() or die "cannot close $path";
